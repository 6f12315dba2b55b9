// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/systemerror.h"

#include <QCoreApplication>

#include <cerrno>

namespace SystemError {

QString text(int code)
{
    switch (code) {
    case ENOENT:
        return QCoreApplication::translate("SystemError", "ファイルが見つかりません");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return QCoreApplication::translate("SystemError", "ファイル名の指定が間違っています");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("SystemError", "オープンしたファイルが多すぎます");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QCoreApplication::translate("SystemError", "ファイルへのアクセスが拒否されました");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("SystemError", "ディスクがいっぱいです");
    default:
        return QCoreApplication::translate("SystemError", "I/O エラー (%1)").arg(code);
    }
}

} // namespace SystemError
