// The main window's menus and tool bar against the command table as written
// down in tests/data/app (captions, shortcuts, hints, help topics, handlers,
// order, separators), the enabling of commands that are not built, and that
// every registered computation names a command of the table. The classic
// menus (menu_commands.tsv) are pinned exactly; the menus of the extra table
// (extra_menu_commands.tsv) are checked on their own, after Programs.

#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <variant>

#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "app/shell/frame_form.h"
#include "tests/app/support/shown_main_window.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

std::vector<QStringList> ReadTable(const char* name) {
  std::ifstream in(std::string(TRIVANTA_TEST_DATA) + "/" + name);
  std::vector<QStringList> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) rows.push_back(QString::fromStdString(line).split(QChar('\t')));
  }
  return rows;
}

QString Plain(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QChar('&'));
  caption.replace(QChar('\x01'), QChar('&'));
  return caption;
}

// Every item below the menu bar, keyed by "Menu > Submenu", in order; a
// separator is listed as "-".
void Walk(QMenu* menu, const QString& path, std::map<QString, QStringList>& items,
          std::map<QString, QAction*>& actions) {
  for (QAction* action : menu->actions()) {
    if (!action->isVisible() && action->isSeparator()) continue;
    if (action->isSeparator()) {
      items[path] << QStringLiteral("-");
      continue;
    }
    items[path] << action->text();
    actions[path + QStringLiteral(" | ") + action->text()] = action;
    if (action->menu()) Walk(action->menu(), path + QStringLiteral(" > ") + Plain(action->text()), items, actions);
  }
}

// Checks every row of a table file against the menu items found, and
// collects each menu's captions in the file's order.
void CheckRows(const char* table, std::map<QString, QAction*>& actions,
               std::map<QString, QStringList>& expected) {
  for (const QStringList& row : ReadTable(table)) {
    const QString& under = row[0];
    const QString& caption = row[1];
    const QString key = under + QStringLiteral(" | ") + caption;
    if (!under.isEmpty()) expected[under] << caption;
    QAction* action = actions.count(key) ? actions[key] : nullptr;
    QVERIFY2(action, qPrintable(QStringLiteral("missing: ") + key));
    QCOMPARE(action->shortcut().toString(), row[2]);
    QCOMPARE(action->property("helpTopic").toInt(), row[3].toInt());
    QCOMPARE(action->statusTip(), row[4]);
    const QString handler = row[5];
    if (handler.isEmpty()) continue;
    QCOMPARE(action->objectName(), handler);
    const bool built = row[6] == QLatin1String("shell") ||
                       FindCommandAction(handler.toStdString()) != nullptr;
    QVERIFY2(action->isEnabled() == built, qPrintable(key));
  }
}

// The menu-bar captions of a table file.
QStringList BarMenus(const char* table) {
  QStringList menus;
  for (const QStringList& row : ReadTable(table))
    if (row[0].isEmpty()) menus << row[1];
  return menus;
}

}  // namespace

class CommandTableTest : public QObject {
  Q_OBJECT

 private slots:
  void menusMatchTheCommandTable() {
    test::TempDir programDir;
    programDir.write("WMM2025.cof", "x");
    test::ScriptedHost host;
    AppState state;
    FrameForm frame(host, state, {QString::fromStdString(programDir.path()), false, {}});

    QStringList bar;
    std::map<QString, QStringList> items;
    std::map<QString, QAction*> actions;
    for (QAction* top : frame.menuBar()->actions()) {
      bar << top->text();
      actions[QStringLiteral(" | ") + top->text()] = top->menu()->menuAction();
      Walk(top->menu(), Plain(top->text()), items, actions);
    }
    // The classic menus exactly, the extra ones right after Programs.
    const QStringList extraMenus = BarMenus("extra_menu_commands.tsv");
    QCOMPARE(extraMenus, QStringList{"Field &Networks"});
    QStringList classic = bar;
    for (const QString& menu : extraMenus) classic.removeOne(menu);
    QCOMPARE(classic, (QStringList{"&File", "&Programs", "&Window", "&Help"}));
    QCOMPARE(bar.mid(bar.indexOf("&Programs") + 1, extraMenus.size()), extraMenus);

    std::map<QString, QStringList> expected;
    CheckRows("menu_commands.tsv", actions, expected);
    if (QTest::currentTestFailed()) return;
    std::map<QString, QStringList> extraExpected;
    CheckRows("extra_menu_commands.tsv", actions, extraExpected);
    if (QTest::currentTestFailed()) return;
    for (const auto& [menu, list] : extraExpected) {
      QVERIFY2(!expected.count(menu), qPrintable(menu));
      QCOMPARE(items[menu], list);
    }

    // Order within each menu, with the separators where they stand.
    const std::map<QString, std::vector<std::pair<int, QString>>> separators = {
        {"File", {{2, "-"}}},
        {"Programs", {{2, "-"}, {6, "-"}, {10, "-"}}},
        {"Programs > Coordinate Computations", {{3, "-"}, {7, "-"}, {9, "-"}, {12, "-"}}},
        {"Programs > Geodetic Computations", {{3, "-"}}},
        {"Programs > Least Squares Adjustment", {{3, "-"}}},
    };
    for (auto& [menu, list] : expected) {
      if (auto it = separators.find(menu); it != separators.end()) {
        for (const auto& [position, mark] : it->second) list.insert(position, mark);
      }
      QCOMPARE(items[menu], list);
    }
  }

  // A computation registered under a name the table does not have leaves its
  // menu item disabled for good; one of the wrong kind fails when chosen.
  void everyRegisteredHandlerNamesACommandOfItsKind() {
    std::map<std::string, CommandKind> kinds;
    for (const MenuCommand& row : MenuCommands()) {
      if (*row.handler) kinds[row.handler] = row.kind;
    }
    for (const MenuCommand& row : ExtraMenuCommands()) {
      if (!*row.handler) continue;
      QVERIFY2(!kinds.count(row.handler), row.handler);  // in one table only
      kinds[row.handler] = row.kind;
    }
    const std::vector<std::string> handlers = RegisteredHandlers();
    QVERIFY(!handlers.empty());
    for (const std::string& handler : handlers) {
      const QByteArray name = QByteArray::fromStdString(handler);
      const auto row = kinds.find(handler);
      QVERIFY2(row != kinds.end(), ("not in the command table: " + name).constData());
      QVERIFY2(row->second != CommandKind::Shell,
               ("a command of the main window itself: " + name).constData());
      const bool fileAction = std::holds_alternative<FileComputation>(*FindCommandAction(handler));
      QVERIFY2(fileAction == (row->second == CommandKind::File),
               ("of the wrong kind: " + name).constData());
    }
  }

  void everyRegisteredCommandIsEnabled() {
    test::TempDir programDir;
    programDir.write("WMM2025.cof", "x");
    test::ScriptedHost host;
    AppState state;
    FrameForm frame(host, state, {QString::fromStdString(programDir.path()), false, {}});
    for (const std::string& handler : RegisteredHandlers()) {
      const QString name = QString::fromStdString(handler);
      const QList<QAction*> actions = frame.findChildren<QAction*>(name);
      QVERIFY2(!actions.isEmpty(), qPrintable(QStringLiteral("no menu item: ") + name));
      for (QAction* action : actions) QVERIFY2(action->isEnabled(), qPrintable(name));
      for (QAction* button : frame.toolCommands()) {
        if (button->objectName() == QStringLiteral("Tool_") + name)
          QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
      }
    }
  }

  // Every command of the menus but the statistics setting shows its symbol,
  // a drawing of the program's own set; one symbol stands for one command.
  void everyCommandHasItsSymbol() {
    test::ShownMainWindow main;
    const FrameForm& frame = *main.frame;
    std::map<std::string, std::string> commandOf;  // symbol -> handler
    for (auto table : {MenuCommands(), ExtraMenuCommands()}) {
      for (const MenuCommand& row : table) {
        if (!*row.handler || row.kind == CommandKind::Setting) continue;
        const CommandSymbol* symbol = FindCommandSymbol(row.handler);
        QVERIFY2(symbol, row.handler);
        QVERIFY2(QFile::exists(QString(":/icons/%1.svg").arg(symbol->icon)), symbol->icon);
        QVERIFY2(!frame.menuCommand(row.handler)->icon().isNull(), row.handler);
        const auto [at, added] = commandOf.emplace(symbol->icon, row.handler);
        QVERIFY2(added, (std::string(symbol->icon) + " also stands for " + at->second).c_str());
      }
    }
    QVERIFY(!FindCommandSymbol(kStatisticsSettingHandler));
    for (QAction* button : frame.toolCommands()) QVERIFY(!button->icon().isNull());
  }

  // Drawn 18 pixels square, as the tool bar shows them, any two symbols of
  // the computations differ in a tenth of their pixels or more (a clear
  // difference of colour), so that none is taken for another.
  void symbolsAreDistinctAtToolBarSize() {
    auto draw = [](const char* icon) {
      QImage image(18, 18, QImage::Format_ARGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      QSvgRenderer(QString(":/icons/%1.svg").arg(icon)).render(&painter);
      return image;
    };
    std::vector<std::pair<const char*, QImage>> drawn;
    for (const CommandSymbol& symbol : CommandSymbols()) {
      if (symbol.themed) continue;
      const bool again = std::any_of(drawn.begin(), drawn.end(),
                                     [&](const auto& d) { return QString(d.first) == symbol.icon; });
      if (!again) drawn.emplace_back(symbol.icon, draw(symbol.icon));
    }
    QVERIFY(drawn.size() > 45);
    QStringList alike;
    for (size_t i = 0; i < drawn.size(); ++i) {
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        int differing = 0;
        for (int y = 0; y < 18; ++y) {
          for (int x = 0; x < 18; ++x) {
            const QColor a = drawn[i].second.pixelColor(x, y), b = drawn[j].second.pixelColor(x, y);
            const int step = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                       std::abs(a.blue() - b.blue())});
            if (step > 64) ++differing;
          }
        }
        if (differing * 10 < 18 * 18)
          alike << QString("%1 ~ %2 (%3 pixels)").arg(drawn[i].first, drawn[j].first).arg(differing);
      }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join("; ")));
  }

  void toolBarMatchesTheButtonTable() {
    test::TempDir programDir;
    programDir.write("IGRF2025.COF", "x");
    test::ScriptedHost host;
    AppState state;
    FrameForm frame(host, state, {QString::fromStdString(programDir.path()), false, {}});
    const auto rows = ReadTable("tool_buttons.tsv");
    QCOMPARE(frame.toolCommands().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      QAction* button = frame.toolCommands()[i];
      QCOMPARE(button->toolTip(), rows[i][1]);
      QCOMPARE(button->objectName(), QStringLiteral("Tool_") + rows[i][2]);
    }
  }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"
