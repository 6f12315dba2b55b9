// SPDX-License-Identifier: GPL-3.0-or-later
// The grids and charts, each on its dataset. They follow their datasets from
// here on; the handlers only re-open and move the datasets. Also the extra
// chart lines and the charts saved as a picture.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "core/values.h"
#include "output/savefile.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/views/chartpicture.h"
#include "ui/views/datagrid.h"
#include "ui/views/gridcolumns.h"
#include "ui/views/linechart.h"
#include "ui/views/routestrip.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dailyfeedback.h"

#include <QChartView>
#include <QDir>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPicture>
#include <QSettings>

namespace {

const QString MovingAverageKey = QStringLiteral("charts/movingAverage");
const QString TargetLineKey = QStringLiteral("charts/targetLine");

// Pixels per millimetre for a chart drawn for paper: the screen's 96 dots an
// inch, so that its fonts keep the sizes they have in the window.
constexpr double PaperPixelsPerMm = 96 / 25.4;

// Each chart's title and how the value under the mouse is written, in the
// window's language.
struct ChartTexts
{
    const char *name;
    const char *title;
    int decimals;
    const char *unit;
};
const ChartTexts chartTexts[] = {
    { "DBChart1", QT_TRANSLATE_NOOP("TForm1", "現在の挑戦回数の日別歩数グラフ"), 0,
        QT_TRANSLATE_NOOP("TForm1", "歩") },
    { "DBChart2", QT_TRANSLATE_NOOP("TForm1", "全ての挑戦回数の月別歩数グラフ"), 0,
        QT_TRANSLATE_NOOP("TForm1", "歩") },
    { "DBChart3", QT_TRANSLATE_NOOP("TForm1", "現在の挑戦回数の日別目標歩数達成率グラフ"), 1, "%" },
    { "DBChart4", QT_TRANSLATE_NOOP("TForm1", "全ての挑戦回数の月別目標歩数達成率グラフ"), 1, "%" },
    { "DBChart5", QT_TRANSLATE_NOOP("TForm1", "全ての挑戦回数の月別平均BMIグラフ"), 1, "" },
    { "DBChart6", QT_TRANSLATE_NOOP("TForm1", "全ての挑戦回数の月別平均体脂肪率グラフ"), 1, "%" },
};

} // namespace

LineChart *TForm1::makeChart(const QString &name, QChartView *view)
{
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    struct Kind
    {
        const char *name;
        const std::unique_ptr<Query> &rows;
        QString labelField;
        QString valueField;
        QColor colour;
    };
    const Kind kinds[] = {
        { "DBChart1", qryNowChaSort, Column::rcd_date, Column::rcd_footstep, blue },
        { "DBChart2", qryYMsort, Column::rcd_ym, Result::SUM_rcd_footstep, green },
        { "DBChart3", qryNowChaSort, Column::rcd_date, Column::footstep_rate, blue },
        { "DBChart4", qryYMsort, Column::rcd_ym, Result::stepr, green },
        { "DBChart5", qryYMsort, Column::rcd_ym, Result::AVG_bmi, green },
        { "DBChart6", qryYMsort, Column::rcd_ym, Result::AVG_bfp, green },
    };
    for (const Kind &kind : kinds) {
        if (name != QLatin1String(kind.name))
            continue;
        auto *chart
            = new LineChart(view, *kind.rows, kind.labelField, kind.valueField, QString(), kind.colour);
        retitleChart(name, chart);
        return chart;
    }
    throw AppError(
        QStringLiteral("The report names the chart \"%1\", which the window does not have").arg(name));
}

void TForm1::retitleChart(const QString &name, LineChart *chart) const
{
    for (const ChartTexts &texts : chartTexts) {
        if (name != QLatin1String(texts.name))
            continue;
        chart->chart()->setTitle(tr(texts.title));
        chart->setValueText(texts.decimals, *texts.unit ? tr(texts.unit) : QString());
    }
}

void TForm1::bindViews()
{
    new DataGrid(ui->dbgWalkRecord, *qryzkrecordSort, GridColumns::walkRecord());
    // Panel7 keeps the user away from the station grid; it shows the cursor.
    new DataGrid(ui->dbgRailRoad, *tblRailroad, GridColumns::railroad(), DataGrid::Input::None);
    // Another route's points take the station grid's place (showRoute).
    new DataGrid(ui->dbgRoutePoints, *qryRouteNavi, GridColumns::routePoints(), DataGrid::Input::None);
    new DataGrid(ui->dbgFootstepBest, *qryFootstepBest, GridColumns::footstepRanking());
    new DataGrid(ui->DBGrid1, *qryFootstepWorst, GridColumns::footstepRanking());
    new DataGrid(ui->dbgChallengeRecord, *qryChallengeRecord, GridColumns::challengeRecord());

    for (QChartView *view :
        { ui->DBChart1, ui->DBChart2, ui->DBChart3, ui->DBChart4, ui->DBChart5, ui->DBChart6 })
        m_charts.insert(view->objectName(), makeChart(view->objectName(), view));
    m_routeStrip = new RouteStrip(ui->DBChart7, *qryStnNavi);
    connect(m_feedback, &DailyFeedback::pacersChanged, m_routeStrip, &RouteStrip::setPacers);
}

void TForm1::applyChartLines()
{
    const bool average = ui->actMovingAverage->isChecked();
    const bool target = ui->actTargetLine->isChecked();
    for (auto it = m_charts.cbegin(); it != m_charts.cend(); ++it) {
        LineChart *chart = it.value();
        const QString &name = it.key();
        // The daily steps only: a month's sum has no week to average over.
        chart->setMovingAverage(average && name == u"DBChart1" ? Column::rcd_date : QString());
        std::optional<Decimal> line;
        if (target && name == u"DBChart1" && tblBasic && tblBasic->isActive() && tblBasic->rowCount() > 0)
            line = tblBasic->decimal(0, tblBasic->requireColumn(Column::tgt_footstep));
        else if (target && (name == u"DBChart3" || name == u"DBChart4"))
            line = Decimal::fromWhole(100);
        chart->setTargetLine(line);
    }
}

void TForm1::readChartSwitches()
{
    // Only what saveSwitch writes; any other text, edited in by hand or left
    // by another program, is the switch's default (off).
    for (const auto &[action, key] : { std::pair { ui->actMovingAverage, MovingAverageKey },
             std::pair { ui->actTargetLine, TargetLineKey } })
        action->setChecked(m_settings->value(key).toString() == u"true");
}

void TForm1::showMovingAverage()
{
    applyChartLines();
    saveSwitch(MovingAverageKey, ui->actMovingAverage->isChecked());
}

void TForm1::showTargetLine()
{
    applyChartLines();
    saveSwitch(TargetLineKey, ui->actTargetLine->isChecked());
}

void TForm1::saveSwitch(const QString &key, bool on)
{
    m_settings->setValue(key, on);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError || m_settingsRefusalShown)
        return;
    m_settingsRefusalShown = true;
    showError(this,
        tr("設定ファイル '%1' に書き込めません。表示の切り替えは次の起動に引き継がれません")
            .arg(QDir::toNativeSeparators(m_settings->fileName())));
}

void TForm1::updateChartImageCommand()
{
    ui->actSaveChartImage->setEnabled(
        mapInFront() || !ui->PageControl1->currentWidget()->findChildren<QChartView *>().isEmpty());
}

void TForm1::saveChartImage()
{
    if (mapInFront()) {
        saveMapImage();
        return;
    }
    QWidget *page = ui->PageControl1->currentWidget();
    const QList<QChartView *> views = page->findChildren<QChartView *>();
    if (views.isEmpty())
        return;
    savePicture(ui->PageControl1->tabText(ui->PageControl1->currentIndex()).remove(u'&'),
        [&](ChartPicture::Format format) { return ChartPicture::image(views, *page, format); });
}

void TForm1::savePicture(const QString &title, const std::function<QByteArray(ChartPicture::Format)> &image)
{
    // Named after what it shows and the day: "歩数グラフ_20090726.png".
    const QString suggested
        = QStringLiteral("%1_%2.png").arg(title, m_clock.now().date().toString(QStringLiteral("yyyyMMdd")));
    const QString fileName = FileDialog::saveFileName(this, FileDialog::Kind::Pictures,
        tr("PNG画像(*.png);;SVG画像(*.svg)"), QStringLiteral("png"), suggested, FileDialog::Replace::Ask);
    if (fileName.isEmpty())
        return;
    const auto format = fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
        ? ChartPicture::Format::Svg
        : ChartPicture::Format::Png;
    // Made whole in memory first, so that a failed save leaves the file as it was.
    SaveFile::writeWhole(fileName, image(format));
}

QPicture TForm1::reportChart(const QString &name, const QSizeF &millimetres)
{
    // A view of its own at the box's size, never shown, with the lines the
    // window shows; the window's charts keep their size and magnification.
    QChartView view;
    view.setFont(font());
    const QSize pixels = (millimetres * PaperPixelsPerMm).toSize();
    view.resize(pixels);
    LineChart *chart = makeChart(name, &view);
    if (LineChart *shown = m_charts.value(name)) {
        chart->setMovingAverage(shown->averageLine() ? Column::rcd_date : QString());
        chart->setTargetLine(shown->targetValue());
    }
    chart->chart()->resize(pixels);
    chart->chart()->layout()->activate();
    chart->redraw();

    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(), pixels));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    ChartPicture::draw(painter, view, QRectF(QPoint(), pixels));
    painter.end();
    return picture;
}
