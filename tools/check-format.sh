#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the program, its tests, tools or bench differs
# from .clang-format, naming the file and line, so that formatting is settled
# before review rather than in it. Run tools/format.sh to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h' \
    | xargs -0 clang-format --dry-run -Werror
