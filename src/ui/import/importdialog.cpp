// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/importdialog.h"
#include "ui_importdialog.h"

#include "core/values.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>

#include <QListWidget>
#include <QTimeZone>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// The rule that merges the sources in the list's order.
constexpr int Merged = -1;

enum PreviewColumn {
    Tick,
    DateColumn,
    StateColumn,
    Steps,
    Weight,
    Bfp,
    Diary,
    StoredSteps,
    StoredWeight,
    StoredBfp,
    StoredDiary,
    Reason,
};

QString optionalText(const std::optional<Decimal> &value)
{
    return value ? Values::decimalText(*value) : QString();
}

// The four values a person types for a day, from a whole row; a value that
// differs from the other row's is marked.
void setValues(
    QTableWidget &table, int row, int first, const std::optional<Import::Row> &values, const Import::Day &day)
{
    if (!values)
        return;
    const QString texts[] = { Values::integerText(values->steps), optionalText(values->weight),
        optionalText(values->bfp), values->diary };
    static constexpr Import::Field Shown[] { Import::Field::Steps, Import::Field::Weight, Import::Field::Bfp,
        Import::Field::Diary };
    for (int i = 0; i < 4; ++i) {
        auto *item = new QTableWidgetItem(texts[i]);
        if (i < 3)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (day.differsIn(Shown[i])) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(
                table.palette().brush(QPalette::Active, QPalette::Highlight).color().lighter(170));
            item->setToolTip(ImportDialog::tr("登録済みの値と違います"));
        }
        table.setItem(row, first + i, item);
    }
}

bool tickable(Import::State state)
{
    return state == Import::State::New || state == Import::State::Differs;
}

// Whether a day is ticked by default, or with every differing day: today's
// partial count never replaces a higher stored one unless ticked by hand.
bool tickedWith(const Import::Day &day, bool replaceAll)
{
    if (day.partial && day.lowersStored())
        return false;
    return day.state == Import::State::New || (replaceAll && day.state == Import::State::Differs);
}

} // namespace

ImportDialog::ImportDialog(Import::Input input, Import::Context context, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ImportDialog>())
    , m_input(std::move(input))
    , m_context(std::move(context))
{
    ui->setupUi(this);

    const auto boxes = columnBoxes();
    if (m_input.ownExport) {
        ui->lblImportFormat->setText(tr("Orvessa のCSV出力: 記録をそのまま取り込みます"));
        ui->grpImportColumns->hide();
    } else {
        ui->lblImportFormat->setText(tr(
            "表の列から日付、歩数、体重、体脂肪率、メモを取り込み、ほかの値はいまの個人情報から計算します"));
        const Import::Columns guessed = Import::guessColumns(m_input.header);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QComboBox *box = boxes[i];
            box->addItem(tr("(なし)"));
            box->addItems(m_input.header);
            box->setCurrentIndex(guessed.index[i] + 1);
            connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::showPreview);
        }
        connect(ui->cmbImportDateOrder, &QComboBox::currentIndexChanged, this, &ImportDialog::showPreview);
    }
    ui->grpImportSources->hide();
    ui->lblImportZone->hide();
    ui->cmbImportZone->hide();
    ui->lblImportSkipped->hide();
    setUp();
}

ImportDialog::ImportDialog(Phone::History history, Import::Context context, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ImportDialog>())
    , m_history(std::move(history))
    , m_context(std::move(context))
{
    ui->setupUi(this);
    setWindowTitle(tr("スマートフォンのデータを取り込む"));
    QString format
        = tr("%1 の書き出し: 歩数、体重、体脂肪率を取り込み、ほかの値はいまの個人情報から計算します")
              .arg(m_history->format);
    if (m_history->cutDay.isValid())
        format += u'\n'
            + tr("書き出しが %1 の途中で切れています。その前の日までを取り込めます")
                  .arg(Values::dateText(m_history->cutDay));
    ui->lblImportFormat->setText(format);
    ui->grpImportColumns->hide();
    m_input.readDays = true;
    m_input.partialDay = m_history->lastDay();
    m_order = m_history->defaultOrder();
    const QStringList names = m_history->dataSources();
    if (names.size() > 1) {
        ui->cmbImportSource->addItem(tr("記録元の優先順に1分ごとに合わせる"), Merged);
        for (int source = 0; source < names.size(); ++source)
            ui->cmbImportSource->addItem(QString(), source);
        for (const int source : std::as_const(m_order)) {
            auto *item = new QListWidgetItem(ui->lstImportSources);
            item->setData(Qt::UserRole, source);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        // The sources the default order leaves out, unticked after it.
        for (int source = 0; source < names.size(); ++source) {
            if (m_order.contains(source))
                continue;
            auto *item = new QListWidgetItem(ui->lstImportSources);
            item->setData(Qt::UserRole, source);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        ui->lstImportSources->setCurrentRow(0);
    } else if (names.size() == 1) {
        // One source leaves nothing to choose, but says what was found.
        ui->cmbImportSource->addItem(QString(), 0);
        ui->cmbImportSource->setEnabled(false);
    }
    // Weighings alone have no steps to count.
    ui->grpImportSources->setVisible(!names.isEmpty());
    ui->lstImportSources->setVisible(names.size() > 1);
    ui->btnImportSourceUp->setVisible(names.size() > 1);
    ui->btnImportSourceDown->setVisible(names.size() > 1);
    ui->lblImportMerged->setVisible(names.size() > 1);
    connect(ui->cmbImportSource, &QComboBox::currentIndexChanged, this, &ImportDialog::showPreview);
    connect(ui->lstImportSources, &QListWidget::itemChanged, this, &ImportDialog::showPreview);
    connect(ui->lstImportSources, &QListWidget::currentRowChanged, this, &ImportDialog::enableMoves);
    connect(ui->btnImportSourceUp, &QPushButton::clicked, this, [this] { moveSource(-1); });
    connect(ui->btnImportSourceDown, &QPushButton::clicked, this, [this] { moveSource(1); });

    // Times written in UTC fall on the days of a zone, which can be changed.
    const bool zoned = m_history->usesZone();
    ui->lblImportZone->setVisible(zoned);
    ui->cmbImportZone->setVisible(zoned);
    if (zoned) {
        const QByteArray used = m_history->zone().id();
        // The zone used comes first, then every other in the database.
        QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
        zones.removeAll(used);
        zones.prepend(used);
        for (const QByteArray &zone : std::as_const(zones))
            ui->cmbImportZone->addItem(QString::fromUtf8(zone), zone);
        ui->cmbImportZone->setCurrentIndex(ui->cmbImportZone->findData(used));
        showZone();
        connect(ui->cmbImportZone, &QComboBox::currentIndexChanged, this, [this] {
            m_history->setZone(QTimeZone(ui->cmbImportZone->currentData().toByteArray()), false);
            // Without a date of export, the last day is the zone's too.
            m_input.partialDay = m_history->lastDay();
            showZone();
            showPreview();
        });
    }
    showSkipped();
    setUp();
}

void ImportDialog::showZone()
{
    const QString zone = QString::fromUtf8(m_history->zone().id());
    ui->lblImportZone->setText(m_history->zoneFromFile()
            ? tr("UTC の時刻を書き出しのプロフィールの時間帯 %1 の日付に分けています(&Z)").arg(zone)
            : tr("UTC の時刻を時間帯 %1 の日付に分けています(&Z)").arg(zone));
}

void ImportDialog::showSkipped()
{
    QStringList lines;
    if (const qint64 skipped = m_history->skippedCount(); skipped > 0) {
        lines.append(tr("読めない記録 %n 件を飛ばし、残りを読みました:", nullptr,
            int(std::min<qint64>(skipped, INT_MAX))));
        lines.append(m_history->firstSkipped());
        if (skipped > m_history->firstSkipped().size())
            lines.append(tr("ほか %n 件", nullptr,
                int(std::min<qint64>(skipped - m_history->firstSkipped().size(), INT_MAX))));
    }
    if (const qint64 repeats = m_history->duplicateCount(); repeats > 0)
        lines.append(tr("同じ記録が重複していました (%1 件)")
                         .arg(Values::groupedText(Decimal::fromWhole(repeats), 0)));
    ui->lblImportSkipped->setText(lines.join(u'\n'));
    ui->lblImportSkipped->setVisible(!lines.isEmpty());
}

QList<int> ImportDialog::countedSources() const
{
    if (ui->cmbImportSource->count() == 0)
        return {};
    const int chosen = ui->cmbImportSource->currentData().toInt();
    if (chosen != Merged)
        return { chosen };
    QList<int> order;
    for (int row = 0; row < ui->lstImportSources->count(); ++row) {
        const QListWidgetItem *item = ui->lstImportSources->item(row);
        if (item->checkState() == Qt::Checked)
            order.append(item->data(Qt::UserRole).toInt());
    }
    return order;
}

void ImportDialog::showSources()
{
    const QStringList names = m_history->dataSources();
    const auto total = [](qint64 steps) { return Values::groupedText(Decimal::fromWhole(steps), 0); };
    // Each source's total changes only with the zone.
    if (m_totalsZone != m_history->zone().id() || m_totals.size() != std::size_t(names.size())) {
        m_totals.clear();
        for (int source = 0; source < names.size(); ++source)
            m_totals.push_back(m_history->dataSourceSteps(source));
        m_totalsZone = m_history->zone().id();
    }
    const std::vector<qint64> &totals = m_totals;
    QComboBox &box = *ui->cmbImportSource;
    for (int index = 0; index < box.count(); ++index) {
        const int source = box.itemData(index).toInt();
        if (source == Merged)
            continue;
        box.setItemText(index,
            names.size() == 1
                ? tr("%1 (合計 %2 歩)").arg(names.at(source), total(totals[std::size_t(source)]))
                : tr("%1 だけ (合計 %2 歩)").arg(names.at(source), total(totals[std::size_t(source)])));
    }
    const QSignalBlocker blocker(ui->lstImportSources);
    for (int row = 0; row < ui->lstImportSources->count(); ++row) {
        QListWidgetItem *item = ui->lstImportSources->item(row);
        const int source = item->data(Qt::UserRole).toInt();
        item->setText(tr("%1 (合計 %2 歩)").arg(names.at(source), total(totals[std::size_t(source)])));
    }
}

void ImportDialog::moveSource(int step)
{
    QListWidget &list = *ui->lstImportSources;
    const int row = list.currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list.count())
        return;
    {
        const QSignalBlocker blocker(list);
        QListWidgetItem *item = list.takeItem(row);
        list.insertItem(to, item);
        list.setCurrentRow(to);
    }
    enableMoves();
    showPreview();
}

void ImportDialog::enableMoves()
{
    const bool merged = ui->cmbImportSource->currentData().toInt() == Merged;
    const int row = ui->lstImportSources->currentRow();
    ui->lstImportSources->setEnabled(merged);
    ui->btnImportSourceUp->setEnabled(merged && row > 0);
    ui->btnImportSourceDown->setEnabled(merged && row >= 0 && row + 1 < ui->lstImportSources->count());
}

void ImportDialog::setUp()
{
    ui->lblImportChallenge->hide();

    ui->tblImportPreview->verticalHeader()->hide();
    ui->tblImportPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(ui->chkImportReplaceAll, &QCheckBox::toggled, this, &ImportDialog::tickDiffering);
    connect(ui->tblImportPreview, &QTableWidget::itemChanged, this, &ImportDialog::enableApply);
    connect(ui->btnImportApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnImportCancel, &QPushButton::clicked, this, &QDialog::reject);

    showPreview();
}

ImportDialog::~ImportDialog() = default;

std::array<QComboBox *, Import::Fields.size()> ImportDialog::columnBoxes() const
{
    return { ui->cmbImportDate, ui->cmbImportSteps, ui->cmbImportWeight, ui->cmbImportBfp,
        ui->cmbImportDiary };
}

void ImportDialog::showPreview()
{
    if (m_history) {
        showSources();
        enableMoves();
        m_input.days = m_history->days(countedSources());
        qint64 merged = 0;
        for (const Import::ReadDay &day : m_input.days)
            merged += day.steps.value_or(0);
        ui->lblImportMerged->setText(
            tr("数える歩数の合計 %1 歩").arg(Values::groupedText(Decimal::fromWhole(merged), 0)));
    }
    Import::Columns columns;
    const auto boxes = columnBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        columns.index[i] = boxes[i]->currentIndex() - 1;
    columns.dateOrder = Import::DateOrder(ui->cmbImportDateOrder->currentIndex());
    m_preview = Import::preview(m_input, columns, m_context);
    fillTable();
    showCounts();
    enableApply();
}

void ImportDialog::fillTable()
{
    QTableWidget &table = *ui->tblImportPreview;
    const QSignalBlocker blocker(table);
    table.setUpdatesEnabled(false);
    table.clearContents();
    table.setRowCount(int(m_preview.days.size()));
    const bool replaceAll = ui->chkImportReplaceAll->isChecked();
    for (int row = 0; row < int(m_preview.days.size()); ++row) {
        const Import::Day &day = m_preview.days[std::size_t(row)];
        auto *tick = new QTableWidgetItem;
        if (tickable(day.state)) {
            tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            tick->setCheckState(tickedWith(day, replaceAll) ? Qt::Checked : Qt::Unchecked);
        } else {
            tick->setFlags(Qt::ItemIsEnabled);
        }
        table.setItem(row, Tick, tick);
        table.setItem(row, DateColumn, new QTableWidgetItem(day.dateText));
        table.setItem(row, StateColumn, new QTableWidgetItem(Import::stateText(day.state)));
        setValues(table, row, Steps, day.imported, day);
        setValues(table, row, StoredSteps, day.stored, day);
        if (!day.reason.isEmpty())
            table.setItem(row, Reason, new QTableWidgetItem(day.reason));
    }
    // Widths from the lines in sight, so that a long file costs nothing here.
    table.resizeColumnsToContents();
    table.setUpdatesEnabled(true);
}

void ImportDialog::showCounts()
{
    if (!m_preview.problem.isEmpty()) {
        ui->lblImportCounts->setText(m_preview.problem);
        return;
    }
    QStringList counts;
    for (const Import::State state : Import::States)
        counts.append(QStringLiteral("%1 %2").arg(Import::stateText(state)).arg(m_preview.count(state)));
    ui->lblImportCounts->setText(counts.join(tr("　", "between the counts of the days in each state")));
}

void ImportDialog::tickDiffering(bool ticked)
{
    QTableWidget &table = *ui->tblImportPreview;
    {
        const QSignalBlocker blocker(table);
        for (int row = 0; row < int(m_preview.days.size()); ++row) {
            const Import::Day &day = m_preview.days[std::size_t(row)];
            if (day.state == Import::State::Differs)
                table.item(row, Tick)->setCheckState(tickedWith(day, ticked) ? Qt::Checked : Qt::Unchecked);
        }
    }
    enableApply();
}

void ImportDialog::enableApply()
{
    bool any = false;
    for (int row = 0; row < ui->tblImportPreview->rowCount() && !any; ++row)
        any = ui->tblImportPreview->item(row, Tick)->checkState() == Qt::Checked;
    // Days already stored in a later challenge only need the profile to follow.
    const int later = laterChallenge();
    ui->lblImportChallenge->setVisible(later > 0);
    ui->lblImportChallenge->setText(later > 0
            ? Import::laterChallengeText(Values::integerText(m_context.profile.challenge.value()), later)
            : QString());
    ui->btnImportApply->setEnabled(any || later > 0);
}

int ImportDialog::laterChallenge() const
{
    return laterChallenge(chosenDays());
}

int ImportDialog::laterChallenge(const std::vector<Import::Day> &chosen) const
{
    // The days stored as the file has them count too, ticked or not.
    std::vector<Import::Day> same;
    std::copy_if(m_preview.days.begin(), m_preview.days.end(), std::back_inserter(same),
        [](const Import::Day &day) { return day.state == Import::State::Same; });
    return std::max(Import::laterChallenge(chosen, m_context.profile.challenge),
        Import::laterChallenge(same, m_context.profile.challenge));
}

std::vector<Import::Day> ImportDialog::chosenDays() const
{
    std::vector<Import::Day> chosen;
    chosen.reserve(m_preview.days.size());
    for (int row = 0; row < int(m_preview.days.size()); ++row) {
        const QTableWidgetItem *tick = ui->tblImportPreview->item(row, Tick);
        if (tick->flags().testFlag(Qt::ItemIsUserCheckable) && tick->checkState() == Qt::Checked)
            chosen.push_back(m_preview.days[std::size_t(row)]);
    }
    return chosen;
}
