#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every source file that tools/check-format.sh checks, in place.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h' \
    | xargs -0 clang-format -i
