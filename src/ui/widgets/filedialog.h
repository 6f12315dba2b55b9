// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every file dialog of the program goes through here, so that tests can give
// the name a user would have chosen instead of blocking on the dialog. Each
// dialog starts in the folder of the file of its kind last chosen, kept in
// the user's settings from one start to the next; a kind never chosen yet
// starts in the folder of the file last chosen in any dialog of this run.
namespace FileDialog {

// What a dialog's file is for; each kind remembers its own folder.
enum class Kind {
    Exports, // the history as text
    Pictures, // the charts and the map
    Reports, // the report as PDF
    Imports, // a table or a phone's export brought in
    Routes, // a route of the user's
};

// Whether a save asks before it replaces a file that exists.
enum class Replace {
    Silently,
    Ask,
};

// The system's save dialog with a filter, such as "テキストファイル(*.txt)"
// (several are separated by ";;"), offering the suggested name when given.
// A name chosen without an extension gets the default suffix. An empty
// result means the user cancelled, or declined to replace the file. One of
// the program's own files is refused with an AppError (see checkSaveTarget).
QString saveFileName(QWidget *parent, Kind kind, const QString &filter, const QString &defaultSuffix,
    const QString &suggestedName = {}, Replace replace = Replace::Silently);

// The system's open dialog for an existing file, with a filter, such as
// "CSVファイル (*.csv *.txt)" (several are separated by ";;"), and all files
// as the last choice. An empty result means the user cancelled.
QString openFileName(QWidget *parent, Kind kind, const QString &filter);

// The system's open dialog for an existing file with one filter, or for the
// folder it shows ("このフォルダーを選ぶ"), for what may come as either: an
// archive or the folder unpacked from it. An empty result means the user
// cancelled.
QString openFileOrFolderName(QWidget *parent, Kind kind, const QString &filter);

// The program's own files (its database, the files beside it, its backups):
// isOwn gets a path made absolute with its links resolved. Until set, no
// file is the program's.
void setOwnFiles(std::function<bool(const QString &path)> isOwn);
// Throws an AppError naming the file when a save to fileName would take the
// place of one of the program's own files.
void checkSaveTarget(const QString &fileName);
// When fileName exists, asks whether to replace it; true when it may be written.
bool mayReplace(QWidget *parent, const QString &fileName);

// The next dialog is not shown and answers as if the user had typed this name
// and pressed Save or Open; an empty name answers as if the user had cancelled.
void setNextFileName(const QString &fileName);

// The filter, the suggested name and the folder the last dialog showed (or
// would have shown), for tests.
QString lastFilter();
QString lastSuggestedName();
QString lastFolder();

} // namespace FileDialog
