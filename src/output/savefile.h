// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes a file so that a failure never leaves it half written: the bytes go
// to a temporary file beside the target, which takes the target's place only
// when everything is on disk, and the folder is synced after the rename, so
// that a saved file outlives a power cut. Until then the file that was there
// stays whole.
// Every failure is an AppError with the text for the system's error code
// (SystemError::text).
// Not QSaveFile: it reports no system error code to give the Japanese text
// for, and it replaces a read-only target instead of refusing it.
class SaveFile
{
public:
    explicit SaveFile(QString path);
    ~SaveFile(); // drops the temporary file unless committed
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    // Refuses a target that may not be written (a read-only file, a folder)
    // and creates the temporary file.
    void open();
    void write(const QByteArray &bytes);
    // Puts the written file in place of the target.
    void commit();

    // The whole file at once: open, write and commit, for bytes made in memory.
    static void writeWhole(const QString &path, const QByteArray &bytes);

private:
    [[noreturn]] static void fail(int code);
    void discard();

    QString m_path;
    QByteArray m_target; // the path in the file system's encoding, links resolved
    QByteArray m_temporary;
    int m_descriptor = -1;
};
