// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "ui/import/routeimportdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/language.h"
#include "walklog/geodesy.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

// After the Qt headers, which the fixtures use without including them.
#include "files.h"
#include "windowfixture.h"

namespace {

// What the preview showed: its boxes, and each line of its table as
// "number|name|km|latitude|longitude|note".
struct Preview
{
    bool shown = false;
    QString name;
    QString ends;
    QString length;
    QString count;
    QStringList lines;
};

Preview see(RouteImportDialog &dialog)
{
    Preview preview;
    preview.shown = true;
    preview.name = dialog.findChild<QLineEdit *>(QStringLiteral("edtRouteName"))->text();
    preview.ends = dialog.findChild<QLabel *>(QStringLiteral("lblRouteEnds"))->text();
    preview.length = dialog.findChild<QLabel *>(QStringLiteral("lblRouteLength"))->text();
    preview.count = dialog.findChild<QLabel *>(QStringLiteral("lblRoutePointCount"))->text();
    const auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblRoutePoints"));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
        preview.lines.append(cells.join(u'|'));
    }
    return preview;
}

// Chooses the file in the open dialog, lets answer act on the preview once
// it is shown, and returns what the preview showed.
Preview importRoute(
    WindowFixture &fixture, const QString &path, const std::function<void(RouteImportDialog &)> &answer)
{
    Preview preview;
    FileDialog::setNextFileName(path);
    // The preview comes after the reading, which may show its progress
    // first: look for it until it is there.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = fixture.window->findChild<RouteImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        preview = see(*dialog);
        answer(*dialog);
    });
    watch.start();
    fixture.window->findChild<QAction *>(QStringLiteral("actImportRoute"))->trigger();
    return preview;
}

QString fileIn(WindowFixture &fixture, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(fixture.folder()).filePath(name);
    writeFile(path, bytes);
    return path;
}

// Twelve waypoints along a parallel, listed out of order, and a route
// through them.
QByteArray twelveWaypoints()
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                       "<metadata><name>川沿いの道</name></metadata>\n";
    for (int i : { 11, 0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10 })
        bytes += "<wpt lat=\"35.0\" lon=\"" + QByteArray::number(139.0 + i * 0.01, 'f', 2) + "\"><name>地点"
            + QByteArray::number(i + 1) + "</name></wpt>\n";
    bytes += "<rte><rtept lat=\"35.0\" lon=\"139.0\"/><rtept lat=\"35.0\" lon=\"139.11\"/></rte>\n</gpx>\n";
    return bytes;
}

// The km of a waypoint on the parallel of 35 degrees, east of 139 degrees by
// the degrees given.
QString kmAlongTheParallel(double degrees)
{
    return Values::decimalText(
        Geodesy::kilometres(Geodesy::metres({ 35.0, 139.0 }, { 35.0, 139.0 + degrees })));
}

// Where the waypoint on the parallel at 139 degrees and the degrees given
// lies on the route's line, as the preview writes it: "latitude|longitude".
QString placeOnTheLine(double degrees)
{
    const Geodesy::Line line({ { 35.0, 139.0 }, { 35.0, 139.11 } });
    const Routes::Coordinate at = line.nearest({ 35.0, 139.0 + degrees }).at;
    return QString::number(at.latitude, 'f', 6) + u'|' + QString::number(at.longitude, 'f', 6);
}

// Two walks 2 km apart, the morning's 2.7 km and the afternoon's 4.6 km, each
// in steps of some 90 m, a shrine 2 km off them both, and no names at the ends.
QByteArray twoWalks()
{
    const auto segment = [](int from, int to) {
        QByteArray points = "<trkseg>";
        for (int thousandth = from; thousandth <= to; ++thousandth)
            points += "<trkpt lat=\"35.0\" lon=\"" + QByteArray::number(139.0 + thousandth / 1000.0, 'f', 3)
                + "\"><time>2026-12-01T09:00:00Z</time></trkpt>";
        points += "</trkseg>";
        return points;
    };
    QByteArray bytes
        = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
          "<wpt lat=\"35.018\" lon=\"139.01\"><name>山の神社</name></wpt>\n";
    bytes += "<trk><name>朝</name>";
    bytes += segment(0, 30);
    bytes += "</trk>\n<trk><name>昼</name>";
    bytes += segment(52, 102);
    bytes += "</trk>\n</gpx>\n";
    return bytes;
}

// Chooses the route named in the route dialog for the current challenge.
void chooseRouteNamed(WindowFixture &fixture, const QString &name)
{
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *routes
            = QApplication::activeModalWidget()->findChild<QTableView *>(QStringLiteral("tblRoutes"));
        for (int row = 0; row < routes->model()->rowCount(); ++row) {
            if (routes->model()->index(row, 0).data().toString() == name)
                routes->selectRow(row);
        }
        QApplication::activeModalWidget()
            ->findChild<QAbstractButton *>(QStringLiteral("btnRouteChoose"))
            ->click();
        chosen = true;
    });
    fixture.window->findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
    QTRY_VERIFY(chosen);
}

void switchLanguage(const QString &code)
{
    Language::apply(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// One value of the database, read after the window closed it.
QVariant stored(WindowFixture &fixture, const QString &sql)
{
    QVariant value;
    fixture.prepare([&](Store &store) {
        QSqlQuery query(store.database());
        if (query.exec(sql) && query.next())
            value = query.value(0);
    });
    return value;
}

} // namespace

// A user's own route through the menu, the open dialog and the real preview.
class TestRouteImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuCommandAmongTheImports()
    {
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        QStringList actions;
        for (const QAction *action : fixture.find<QMenu>(QStringLiteral("menuFile"))->actions()) {
            if (!action->isSeparator())
                actions.append(action->objectName());
        }
        // After the imports of days (a table, a phone's export).
        QCOMPARE(actions.indexOf(QStringLiteral("actImportRoute")),
            actions.indexOf(QStringLiteral("actImportPhone")) + 1);
        QCOMPARE(fixture.window->findChild<QAction *>(QStringLiteral("actImportRoute"))->text(),
            QStringLiteral("経路を取り込む(&L)..."));

        // Cancelling the file dialog does nothing.
        importRoute(fixture, QString(), [](RouteImportDialog &dialog) { dialog.reject(); });
        QCOMPARE(FileDialog::lastFilter(),
            QStringLiteral(
                "経路ファイル (*.gpx *.csv *.txt);;GPXファイル (*.gpx);;CSVファイル (*.csv *.txt)"));
        QCOMPARE(MessageBox::takeCaptured().size(), 0);
    }

    // The preview of a GPX route with waypoints: its facts, the first and
    // last five points; a name can be typed, and cancel stores nothing.
    void gpxPreviewAndCancel()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = fileIn(fixture, QStringLiteral("川.gpx"), twelveWaypoints());
        bool importable = false;
        const Preview preview = importRoute(fixture, path, [&](RouteImportDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edtRouteName"));
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImport"));
            QCOMPARE(ok->text(), QStringLiteral("取り込む"));
            // Without a name the route cannot be brought in.
            name->setText(QStringLiteral("  "));
            importable = ok->isEnabled();
            // Typed with blanks around it, as a name pasted in comes.
            name->setText(QStringLiteral(" 散歩道 "));
            QVERIFY(ok->isEnabled());
            QCOMPARE(dialog.route().name, QStringLiteral("散歩道"));
            QTest::mouseClick(
                dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImportCancel")), Qt::LeftButton);
        });
        QVERIFY(preview.shown);
        QVERIFY(!importable);
        QCOMPARE(preview.name, QStringLiteral("川沿いの道"));
        QCOMPARE(preview.ends, QStringLiteral("地点1 → 地点12"));
        QCOMPARE(preview.length, kmAlongTheParallel(0.11) + QStringLiteral(" km"));
        QCOMPARE(preview.count, QStringLiteral("12"));
        QCOMPARE(preview.lines.size(), 11);
        QCOMPARE(preview.lines.at(0), QStringLiteral("1|地点1|0|35.000000|139.000000|"));
        QCOMPARE(preview.lines.at(1),
            QStringLiteral("2|地点2|%1|%2|").arg(kmAlongTheParallel(0.01), placeOnTheLine(0.01)));
        QCOMPARE(preview.lines.at(4),
            QStringLiteral("5|地点5|%1|%2|").arg(kmAlongTheParallel(0.04), placeOnTheLine(0.04)));
        QCOMPARE(preview.lines.at(5), QStringLiteral("|… (2 地点を省略)||||"));
        QCOMPARE(preview.lines.at(6),
            QStringLiteral("8|地点8|%1|%2|").arg(kmAlongTheParallel(0.07), placeOnTheLine(0.07)));
        QCOMPARE(preview.lines.at(10),
            QStringLiteral("12|地点12|%1|35.000000|139.110000|").arg(kmAlongTheParallel(0.11)));
        QCOMPARE(MessageBox::takeCaptured().size(), 0);
    }

    // "取り込む" stores the route as the preview shows it, with the name as
    // typed; the route dialog offers it after the delivered routes.
    void importedRouteIsOfferedInTheRouteDialog()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = fileIn(fixture, QStringLiteral("川.gpx"), twelveWaypoints());
        importRoute(fixture, path, [](RouteImportDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("edtRouteName"))->setText(QStringLiteral("散歩道"));
            QTest::mouseClick(
                dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImport")), Qt::LeftButton);
        });
        QCOMPARE(shownTexts(MessageBox::takeCaptured()),
            QStringList { QStringLiteral("経路「散歩道」(12 地点、%1 km) を取り込みました。")
                              .arg(kmAlongTheParallel(0.11)) });

        QStringList listed;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *routes
                = QApplication::activeModalWidget()->findChild<QTableView *>(QStringLiteral("tblRoutes"));
            const int last = routes->model()->rowCount() - 1;
            for (int column = 0; column < routes->model()->columnCount(); ++column)
                listed.append(routes->model()->index(last, column).data().toString());
            // The file it came from, under the mouse.
            listed.append(routes->model()
                              ->index(last, routes->model()->columnCount() - 1)
                              .data(Qt::ToolTipRole)
                              .toString());
            QApplication::activeModalWidget()
                ->findChild<QAbstractButton *>(QStringLiteral("btnRouteCancel"))
                ->click();
        });
        fixture.window->findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
        QTRY_VERIFY(!listed.isEmpty());
        QCOMPARE(listed,
            QStringList(
                { QStringLiteral("散歩道"), QStringLiteral("地点1 → 地点12"), kmAlongTheParallel(0.11),
                    QStringLiteral("12"), QStringLiteral("取り込んだ経路"), QStringLiteral("川.gpx") }));
    }

    // A table of coordinates reads the same way.
    void csvPreview()
    {
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        const QString path = fileIn(fixture, QStringLiteral("駅.csv"),
            QByteArray("名前,緯度,経度\r\n東京,35.6812,139.7671\r\n品川,35.6285,139.7388\r\n"));
        const Preview preview
            = importRoute(fixture, path, [](RouteImportDialog &dialog) { dialog.reject(); });
        QCOMPARE(preview.name, QStringLiteral("駅"));
        QCOMPARE(preview.ends, QStringLiteral("東京 → 品川"));
        QCOMPARE(preview.count, QStringLiteral("2"));
        QCOMPARE(preview.length,
            Values::decimalText(
                Geodesy::kilometres(Geodesy::metres({ 35.6812, 139.7671 }, { 35.6285, 139.7388 })))
                + QStringLiteral(" km"));
    }

    // A file refused says why in the error display, and no preview comes.
    void refusedFileSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        QTest::newRow("GPX that is not XML")
            << "道.gpx" << QByteArray("名前,km\n東京,0\n")
            << "GPXファイルとして読めません: 1 行目 1 文字目に XML の誤りがあります (Start tag expected.)";
        QTest::newRow("another XML") << "道.xml" << QByteArray("<html><body/></html>")
                                     << "GPXファイルではありません (最初の要素が <gpx> ではなく <html> です)";
        QTest::newRow("table going backwards")
            << "道.csv" << QByteArray("名前,km\n東京,0\n品川,6.8\n川崎,5\n")
            << "4 行目: 地点「川崎」の距離 5 km が前の地点「品川」の 6.8 km より短くなっています.";
        QTest::newRow("not a route table")
            << "体重.csv" << QByteArray("名前,体重\n山田,65.5\n")
            << "経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / latitude / lat と "
               "経度 / longitude / lon / lng) もありません (見出し: 名前, 体重)";
    }
    void refusedFileSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        const Preview preview = importRoute(
            fixture, fileIn(fixture, name, bytes), [](RouteImportDialog &dialog) { dialog.reject(); });
        QVERIFY(!preview.shown);
        QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { error });
    }

    void missingFileSaysWhy()
    {
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("ない.gpx"));
        importRoute(fixture, path, [](RouteImportDialog &dialog) { dialog.reject(); });
        QCOMPARE(shownTexts(MessageBox::takeCaptured()),
            QStringList { QStringLiteral("'%1' を読めません: ファイルが見つかりません.")
                              .arg(QDir::toNativeSeparators(path)) });
    }

    // The same route twice is refused the second time, naming the one kept.
    void duplicateRefused()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = fileIn(fixture, QStringLiteral("川.gpx"), twelveWaypoints());
        for (const QString &name : { QStringLiteral("散歩道"), QStringLiteral("二度目") }) {
            importRoute(fixture, path, [&](RouteImportDialog &dialog) {
                dialog.findChild<QLineEdit *>(QStringLiteral("edtRouteName"))->setText(name);
                QTest::mouseClick(
                    dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImport")), Qt::LeftButton);
            });
        }
        const QStringList shown = shownTexts(MessageBox::takeCaptured());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1), QStringLiteral("同じ経路が「散歩道」としてすでにあります。取り込みません."));
        fixture.window.reset();
        QCOMPARE(
            stored(fixture, QStringLiteral("SELECT count(*) FROM \"velmoro:route\" WHERE route_key IS NULL")),
            QVariant(qint64(1)));
    }

    // The pieces of a file: the longer walk is offered, the other may be
    // ticked beside it only with its gap joined; a waypoint off the line is
    // listed with its distance and may be ticked in. The line is stored.
    void piecesAndWaypointsInThePreview()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = fileIn(fixture, QStringLiteral("二回.gpx"), twoWalks());
        QStringList seen;
        qsizetype lineKept = 0;
        importRoute(fixture, path, [&](RouteImportDialog &dialog) {
            auto *pieces = dialog.findChild<QTableWidget *>(QStringLiteral("tblRoutePieces"));
            auto *join = dialog.findChild<QCheckBox *>(QStringLiteral("chkRouteJoinGaps"));
            auto *leftOut = dialog.findChild<QTableWidget *>(QStringLiteral("tblRouteLeftOut"));
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImport"));
            auto *length = dialog.findChild<QLabel *>(QStringLiteral("lblRouteLength"));
            const auto rowText = [](QTableWidget *table, int row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells.append(table->item(row, column)->text()
                        + (!table->item(row, column)->data(Qt::CheckStateRole).isValid() ? ""
                                : table->item(row, column)->checkState() == Qt::Checked  ? "[x]"
                                                                                         : "[ ]"));
                return cells.join(u'|');
            };
            seen.append(rowText(pieces, 0));
            seen.append(rowText(pieces, 1));
            seen.append(length->text());
            seen.append(rowText(leftOut, 0));
            pieces->item(0, 0)->setCheckState(Qt::Checked);
            seen.append(dialog.findChild<QLabel *>(QStringLiteral("lblRouteChoice"))->text());
            seen.append(ok->isEnabled() ? "enabled" : "disabled");
            join->click();
            seen.append(ok->isEnabled() ? "enabled" : "disabled");
            seen.append(length->text());
            leftOut->item(0, 0)->setCheckState(Qt::Checked);
            seen.append(dialog.findChild<QLabel *>(QStringLiteral("lblRoutePointCount"))->text());
            lineKept = dialog.route().line.size();
            if (ok->isEnabled())
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                dialog.reject();
        });
        const QString morning
            = Values::decimalText(Geodesy::kilometres(Geodesy::metres({ 35, 139 }, { 35, 139.03 })));
        const QString afternoon
            = Values::decimalText(Geodesy::kilometres(Geodesy::metres({ 35, 139.052 }, { 35, 139.102 })));
        const QString both
            = Values::decimalText(Geodesy::kilometres(Geodesy::metres({ 35, 139 }, { 35, 139.102 })));
        QCOMPARE(seen,
            (QStringList { "1[ ]|朝|2.7|2026/12/01|", "2[x]|昼|4.6|2026/12/01|2.0", afternoon + " km",
                "山の神社[ ]|4.3",
                "選んだ区間の間が 2.0 km "
                "離れています。「間を直線でつなぐ」を選ぶか、続いている区間だけを選んでください",
                "disabled", "enabled", both + " km", "3" }));
        Q_UNUSED(morning);
        QCOMPARE(MessageBox::takeCaptured().size(), 1);
        fixture.window.reset();
        // Two straight walks joined by a straight gap: their ends are the line.
        QCOMPARE(lineKept, 4);
        QCOMPARE(stored(fixture, QStringLiteral("SELECT count(*) FROM \"velmoro:routeline\"")),
            QVariant(qint64(4)));
        QCOMPARE(stored(fixture,
                     QStringLiteral("SELECT ln_lon FROM \"velmoro:routeline\" ORDER BY ln_number DESC")),
            QVariant(qint64(1391020000)));
    }

    // The ends a file left unnamed are stored without a name and named in
    // the language the window speaks, whichever it was imported in.
    void unnamedEndsInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("importedIn");
        QTest::addColumn<QString>("shownIn");
        QTest::addColumn<QString>("ends");
        QTest::newRow("imported in English, shown in Japanese") << "en"
                                                                << "ja"
                                                                << "出発地 到着地";
        QTest::newRow("imported in Japanese, shown in English") << "ja"
                                                                << "en"
                                                                << "Start Goal";
    }
    void unnamedEndsInTheWindowsLanguage()
    {
        QFETCH(QString, importedIn);
        QFETCH(QString, shownIn);
        QFETCH(QString, ends);
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        switchLanguage(importedIn);
        importRoute(
            fixture, fileIn(fixture, QStringLiteral("朝.gpx"), twoWalks()), [](RouteImportDialog &dialog) {
                dialog.findChild<QLineEdit *>(QStringLiteral("edtRouteName"))
                    ->setText(QStringLiteral("朝の道"));
                QTest::mouseClick(
                    dialog.findChild<QPushButton *>(QStringLiteral("btnRouteImport")), Qt::LeftButton);
            });
        MessageBox::takeCaptured();
        chooseRouteNamed(fixture, QStringLiteral("朝の道"));
        switchLanguage(shownIn);
        QCOMPARE(fixture.text("edtStartStn") + u' ' + fixture.text("edtGoalStn"), ends);
        // The points' grid names them too.
        auto *grid = fixture.find<QTableView>(QStringLiteral("dbgRoutePoints"));
        const QAbstractItemModel *model = grid->model();
        QString first;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(0, column).data().toString() == ends.section(u' ', 0, 0))
                first = ends.section(u' ', 0, 0);
        }
        QCOMPARE(first, ends.section(u' ', 0, 0));
        switchLanguage(QStringLiteral("ja"));
        QCOMPARE(MessageBox::takeCaptured().size(), 0);
        fixture.window.reset();
        QCOMPARE(stored(fixture,
                     QStringLiteral("SELECT count(*) FROM \"velmoro:routepoint\" p JOIN \"velmoro:route\" r "
                                    "USING (route_id) WHERE r.route_key IS NULL AND p.pt_name IS NULL")),
            QVariant(qint64(2)));
    }

    // A large file shows its reading; stopping it shows nothing more.
    void stoppingALargeFile()
    {
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        QByteArray bytes = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
        for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
            bytes += "<trkpt lat=\"35.0\" lon=\"" + QByteArray::number(139.0 + i * 0.0001, 'f', 4)
                + "\"><ele>12.5</ele><time>2026-12-01T09:00:00Z</time></trkpt>\n";
        bytes += "</trkseg></trk></gpx>\n";
        const QString path = fileIn(fixture, QStringLiteral("長い.gpx"), bytes);

        int progressSeen = 0;
        QTimer stopper;
        stopper.setInterval(0);
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            auto *progress = fixture.window->findChild<QProgressDialog *>(QStringLiteral("dlgRouteProgress"));
            if (!progress || !progress->isVisible())
                return;
            if (++progressSeen == 2) {
                stopper.stop();
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        stopper.start();
        const Preview preview
            = importRoute(fixture, path, [](RouteImportDialog &dialog) { dialog.reject(); });
        QCOMPARE(progressSeen, 2);
        QVERIFY(!preview.shown);
        QCOMPARE(MessageBox::takeCaptured().size(), 0);
    }
};

QTEST_MAIN(TestRouteImportWindow)
#include "tst_window_routeimport.moc"
