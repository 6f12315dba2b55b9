// SPDX-License-Identifier: GPL-3.0-or-later
// The window's backups: one at the first start of a day, one on demand, one
// before anything rewrites many days, and the restore from any of them.
#include "ui/backup/backupcontrol.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/goals.h"
#include "store/store.h"
#include "ui/backup/restoredialog.h"
#include "ui/widgets/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString madeText(const Backups::Backup &backup)
{
    return backup.made.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace

BackupControl::BackupControl(QString dataFolder, const Clock &clock, std::unique_ptr<Store> &store,
    std::function<QString()> storeError, QWidget *window)
    : QObject(window)
    , m_dataFolder(std::move(dataFolder))
    , m_clock(clock)
    , m_store(store)
    , m_storeError(std::move(storeError))
    , m_window(window)
{
}

QString BackupControl::databasePath() const
{
    return QDir(m_dataFolder).absoluteFilePath(Store::fileName());
}

bool BackupControl::backUpAtStart()
{
    const QDateTime now = m_clock.now();
    if (Backups::madeOn(m_store->filePath(), now.date()))
        return true;
    // A backup that fails is said once and stops nothing: the database is
    // only read for it.
    try {
        Backups::make(m_store->filePath(), now, Backups::Reason::Daily);
        return true;
    } catch (const AppError &error) {
        MessageBox::warning(m_window, tr("%1\n記録はこのまま続けられます。").arg(error.message()));
        return false;
    }
}

void BackupControl::addMissingIndexes()
{
    // Only quicker reading is at stake: a failure is said and stops nothing,
    // and the next start tries again.
    try {
        m_store->addMissingIndexes();
    } catch (const AppError &error) {
        MessageBox::warning(m_window,
            tr("索引を追加できませんでした: %1\n記録はこのまま続けられます。").arg(error.message()));
    }
}

void BackupControl::addGoalTable()
{
    // Only a file made before the goals lacks their table; saving a goal
    // makes it too, so a failure here is said and stops nothing.
    try {
        Goals::addTable(*m_store);
    } catch (const AppError &error) {
        MessageBox::warning(m_window,
            tr("目標の表を追加できませんでした: %1\n記録はこのまま続けられます。").arg(error.message()));
    }
}

bool BackupControl::backUpForTheDay()
{
    // The day's first start keeps a copy of the database as it was; a store
    // that takes no writes needs none. A file made before the order indexes
    // gets them once there is a copy of today to go back to.
    if (!m_store->writeRefusal().isEmpty() || !backUpAtStart())
        return false;
    addMissingIndexes();
    addGoalTable();
    return true;
}

void BackupControl::backupNow()
{
    const QString path = Backups::make(m_store->filePath(), m_clock.now(), Backups::Reason::Manual);
    MessageBox::information(m_window, tr("バックアップを作成しました。\n%1").arg(shown(path)));
}

QString BackupControl::beforeRewrite(Backups::Reason reason, const QStringList &spared)
{
    if (!m_store)
        throw AppError(m_storeError());
    try {
        return Backups::make(m_store->filePath(), m_clock.now(), reason, spared);
    } catch (const AppError &error) {
        throw AppError(tr("%1\n書き換える前のバックアップがないため、中止しました").arg(error.message()));
    }
}

bool BackupControl::restoreAtDamagedStart()
{
    const QString database = databasePath();
    if (!QFileInfo::exists(database) || !Backups::check(database).damaged)
        return false;
    const std::optional<Backups::Backup> newest = Backups::newestVerified(database);
    if (!newest)
        return false;
    const Backups::Check backup = Backups::check(newest->path);
    const QString question
        = tr("データベース '%1' は壊れています。\n%2 のバックアップ (記録 %n 日) から復元しますか?\n"
             "壊れたファイルは削除せず、名前を変えて残します。",
            nullptr, int(backup.days))
              .arg(shown(database), madeText(*newest));
    if (!MessageBox::question(m_window, question))
        return false;

    const QString copy = Backups::copyForRestore(newest->path, database);
    // A damaged file that opened for reading is let go before it is set aside.
    m_store.reset();
    const QString damaged = Backups::replaceDamaged(copy, database, m_clock.now());
    m_store = Store::open(m_dataFolder, RouteCatalogue::delivered);
    MessageBox::information(m_window,
        tr("%1 のバックアップから復元しました。\n壊れたファイルは '%2' として残しています。")
            .arg(madeText(*newest), shown(damaged)));
    return true;
}

void BackupControl::offerRestoreOfMissing()
{
    const QString database = databasePath();
    if (QFileInfo::exists(database) || QFileInfo(database).isSymLink()
        || QFileInfo::exists(Backups::pendingName(database)))
        return;
    const QStringList aside = Backups::setAsideFiles(database);
    if (Backups::list(database).isEmpty() && aside.isEmpty())
        return; // the first start
    const std::optional<Backups::Backup> newest = Backups::newestVerified(database);
    if (!newest) {
        const QString kept = aside.isEmpty()
            ? tr("バックアップはどれも検証できないため、復元できません。")
            : tr("壊れたデータベースは '%1' に残っています。").arg(shown(aside.constLast()));
        MessageBox::warning(m_window,
            tr("データベース '%1' がないため、空のデータベースを新しく作ります。\n%2")
                .arg(shown(database), kept));
        return;
    }
    const QString question
        = tr("データベース '%1' がありません。\n%2 のバックアップ (記録 %n 日) から復元しますか?\n"
             "「いいえ」を選ぶと、空のデータベースを新しく作ります。",
            nullptr, int(Backups::check(newest->path).days))
              .arg(shown(database), madeText(*newest));
    if (!MessageBox::question(m_window, question))
        return;
    Backups::putInPlace(Backups::copyForRestore(newest->path, database), database);
    MessageBox::information(m_window, tr("%1 のバックアップから復元しました。").arg(madeText(*newest)));
}

std::optional<QString> BackupControl::restore()
{
    const QString database = databasePath();
    QList<RestoreDialog::Row> rows;
    for (const Backups::Backup &backup : Backups::list(database))
        rows.append({ backup, Backups::check(backup.path) });
    RestoreDialog dialog(rows, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // The file may have changed since the list was read.
    const std::optional<Backups::Backup> chosen = Backups::read(dialog.chosenPath());
    if (!chosen)
        return std::nullopt;
    const Backups::Check backup = Backups::check(chosen->path);
    if (!backup.verified) {
        throw AppError(tr("%1 のバックアップは検証できないため、復元できません (%2)")
                           .arg(madeText(*chosen), backup.problem));
    }
    // A damaged database cannot be copied as a backup; it is kept beside
    // itself under another name instead. Any other database that could not
    // be opened (in use by another program, say) is left alone.
    const Backups::Check current = Backups::check(database);
    const bool damaged = current.damaged;
    if (!m_store && QFileInfo::exists(database) && !damaged)
        throw AppError(m_storeError());
    QString kept = damaged ? tr("壊れた今のデータベースは削除せず、名前を変えて残します。")
                           : tr("今のデータはバックアップしてから置き換えます。");
    // The days are in the backup's figure; what else it lacks is named.
    if (current.verified && !Backups::droppedByRestore(current, backup).isEmpty())
        kept = Backups::droppedByRestore(current, backup) + u'\n' + kept;
    const QString question = tr(
        "%1 のバックアップ (記録 %n 日) から復元します。\n%2\nよろしいですか?", nullptr, int(backup.days))
                                 .arg(madeText(*chosen), kept);
    if (!MessageBox::question(m_window, question))
        return std::nullopt;

    // The backup of the data replaced lets the keeping rule run, but never
    // over the backup being restored.
    QString replaced;
    if (m_store && !damaged)
        replaced = beforeRewrite(Backups::Reason::BeforeRestore, { chosen->path });
    const QString copy = Backups::copyForRestore(chosen->path, database);
    const auto replace = [&] {
        if (damaged)
            replaced = Backups::replaceDamaged(copy, database, m_clock.now());
        else
            Backups::putInPlace(copy, database);
    };
    if (m_store)
        m_store->reopenAfter(replace);
    else
        replace();
    QString done = tr("%1 のバックアップから復元しました。").arg(madeText(*chosen));
    if (!replaced.isEmpty()) {
        done = (damaged ? tr("%1\n壊れたファイルは '%2' として残しています。")
                        : tr("%1\n置き換えたデータはバックアップ '%2' に残しています。"))
                   .arg(done, shown(replaced));
    }
    return done;
}
