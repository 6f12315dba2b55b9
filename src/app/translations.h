// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the standard buttons and dialogs, the command line's
// usage) in Japanese, like the rest of the program.
namespace Translations {

// Installs Qt's Japanese catalogue into the running application, whatever
// the system's language. False when the catalogue is not installed; Qt's
// texts then stay English.
bool install();

} // namespace Translations
