// SPDX-License-Identifier: GPL-3.0-or-later
// The window's line charts: each on its rows, the extra lines switched in the
// view menu and remembered, drawn afresh for the report, and saved as a
// picture.
#include "ui/window/chartcontrol.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "core/decimal.h"
#include "output/savefile.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/views/linechart.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"

#include <QAction>
#include <QChartView>
#include <QDir>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPicture>
#include <QSettings>
#include <QTabWidget>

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
    { "DBChart1", QT_TRANSLATE_NOOP("ChartControl", "現在の挑戦回数の日別歩数グラフ"), 0,
        QT_TRANSLATE_NOOP("ChartControl", "歩") },
    { "DBChart2", QT_TRANSLATE_NOOP("ChartControl", "全ての挑戦回数の月別歩数グラフ"), 0,
        QT_TRANSLATE_NOOP("ChartControl", "歩") },
    { "DBChart3", QT_TRANSLATE_NOOP("ChartControl", "現在の挑戦回数の日別目標歩数達成率グラフ"), 1, "%" },
    { "DBChart4", QT_TRANSLATE_NOOP("ChartControl", "全ての挑戦回数の月別目標歩数達成率グラフ"), 1, "%" },
    { "DBChart5", QT_TRANSLATE_NOOP("ChartControl", "全ての挑戦回数の月別平均BMIグラフ"), 1, "" },
    { "DBChart6", QT_TRANSLATE_NOOP("ChartControl", "全ての挑戦回数の月別平均体脂肪率グラフ"), 1, "%" },
};

} // namespace

ChartControl::ChartControl(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
{
    // Only what saveSwitch writes; any other text, edited in by hand or left
    // by another program, is the switch's default (off).
    for (const auto &[action, key] : { std::pair { m_window.movingAverage, MovingAverageKey },
             std::pair { m_window.targetLine, TargetLineKey } })
        action->setChecked(m_window.settings.value(key).toString() == u"true");
}

LineChart *ChartControl::makeChart(const QString &name, QChartView *view)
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
        { "DBChart1", m_window.nowChallenge, Column::rcd_date, Column::rcd_footstep, blue },
        { "DBChart2", m_window.months, Column::rcd_ym, Result::SUM_rcd_footstep, green },
        { "DBChart3", m_window.nowChallenge, Column::rcd_date, Column::footstep_rate, blue },
        { "DBChart4", m_window.months, Column::rcd_ym, Result::stepr, green },
        { "DBChart5", m_window.months, Column::rcd_ym, Result::AVG_bmi, green },
        { "DBChart6", m_window.months, Column::rcd_ym, Result::AVG_bfp, green },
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

void ChartControl::retitleChart(const QString &name, LineChart *chart) const
{
    for (const ChartTexts &texts : chartTexts) {
        if (name != QLatin1String(texts.name))
            continue;
        chart->chart()->setTitle(tr(texts.title));
        chart->setValueText(texts.decimals, *texts.unit ? tr(texts.unit) : QString());
    }
}

void ChartControl::bind(const QList<QChartView *> &views)
{
    for (QChartView *view : views)
        m_charts.insert(view->objectName(), makeChart(view->objectName(), view));
}

void ChartControl::retitle() const
{
    for (auto it = m_charts.cbegin(); it != m_charts.cend(); ++it)
        retitleChart(it.key(), it.value());
}

void ChartControl::applyLines()
{
    const std::unique_ptr<Table> &profile = m_window.profile;
    const bool average = m_window.movingAverage->isChecked();
    const bool target = m_window.targetLine->isChecked();
    for (auto it = m_charts.cbegin(); it != m_charts.cend(); ++it) {
        LineChart *chart = it.value();
        const QString &name = it.key();
        // The daily steps only: a month's sum has no week to average over.
        chart->setMovingAverage(average && name == u"DBChart1" ? Column::rcd_date : QString());
        std::optional<Decimal> line;
        if (target && name == u"DBChart1" && profile && profile->isActive() && profile->rowCount() > 0)
            line = profile->decimal(0, profile->requireColumn(Column::tgt_footstep));
        else if (target && (name == u"DBChart3" || name == u"DBChart4"))
            line = Decimal::fromWhole(100);
        chart->setTargetLine(line);
    }
}

void ChartControl::showMovingAverage()
{
    applyLines();
    saveSwitch(MovingAverageKey, m_window.movingAverage->isChecked());
}

void ChartControl::showTargetLine()
{
    applyLines();
    saveSwitch(TargetLineKey, m_window.targetLine->isChecked());
}

void ChartControl::saveSwitch(const QString &key, bool on)
{
    m_window.settings.setValue(key, on);
    m_window.settings.sync();
    if (m_window.settings.status() == QSettings::NoError || m_settingsRefusalShown)
        return;
    m_settingsRefusalShown = true;
    showError(m_window.widget,
        tr("設定ファイル '%1' に書き込めません。表示の切り替えは次の起動に引き継がれません")
            .arg(QDir::toNativeSeparators(m_window.settings.fileName())));
}

void ChartControl::savePicture(
    const QString &title, const std::function<QByteArray(ChartPicture::Format)> &image)
{
    // Named after what it shows and the day: "歩数グラフ_20090726.png".
    const QString suggested
        = QStringLiteral("%1_%2.png")
              .arg(title, m_window.clock.now().date().toString(QStringLiteral("yyyyMMdd")));
    const QString fileName = FileDialog::saveFileName(m_window.widget, FileDialog::Kind::Pictures,
        tr("PNG画像(*.png);;SVG画像(*.svg)"), QStringLiteral("png"), suggested, FileDialog::Replace::Ask);
    if (fileName.isEmpty())
        return;
    const auto format = fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
        ? ChartPicture::Format::Svg
        : ChartPicture::Format::Png;
    // Made whole in memory first, so that a failed save leaves the file as it was.
    SaveFile::writeWhole(fileName, image(format));
}

QPicture ChartControl::reportChart(const QString &name, const QSizeF &millimetres)
{
    // A view of its own at the box's size, never shown, with the lines the
    // window shows; the window's charts keep their size and magnification.
    QChartView view;
    view.setFont(m_window.widget->font());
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

void ChartControl::showPeriod(Period::Span span)
{
    const QDate first = Period::start(span, m_window.clock.now().date());
    for (LineChart *chart : std::as_const(m_charts))
        chart->setPeriodStart(first);
}

bool ChartControl::hasCharts(const QWidget &page)
{
    return !page.findChildren<QChartView *>().isEmpty();
}

void ChartControl::savePageImage(const QTabWidget &pages)
{
    QWidget *page = pages.currentWidget();
    const QList<QChartView *> views = page->findChildren<QChartView *>();
    if (views.isEmpty())
        return;
    savePicture(pages.tabText(pages.currentIndex()).remove(u'&'),
        [&](ChartPicture::Format format) { return ChartPicture::image(views, *page, format); });
}
