/*
 * Walks the command table once, turning each row's depth into nested list levels and each caption
 * into plain, escaped text.
 */
#include "app/help/help_contents.h"

#include "app/shell/command_table.h"

namespace trv::app {

namespace {
QString PlainCaption(const char* caption) {
  QString text = QString::fromLatin1(caption);
  // A doubled ampersand is a literal one, so it is parked on a placeholder while the accelerator
  // marks are removed: "Find && &Replace..." becomes "Find & Replace".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QChar('&'));
  text.replace(QChar('\x01'), QChar('&'));
  text.remove(QStringLiteral("..."));
  return text.trimmed().toHtmlEscaped();
}
}  // namespace

QString CommandListHtml(const std::function<bool(int topic)>& pageExists) {
  QString html;
  int open = 0;  // lists open; the menu bar's menus are level 0
  for (const MenuCommand& row : MenuCommands()) {
    if (row.kind == CommandKind::Separator) continue;
    // Menu-bar menus (depth 0) sit in the first list, so a row at depth 1 needs two open lists.
    const int level = row.depth + 1;
    while (open < level) {
      html += QStringLiteral("<ul>\n");
      ++open;
    }
    while (open > level) {
      html += QStringLiteral("</ul>\n");
      --open;
    }
    const QString caption = PlainCaption(row.caption);
    // Topics of 1 or less are not linked; topic 1 is the contents page itself.
    QString item = row.helpTopic > 1 && pageExists(row.helpTopic)
                       ? QStringLiteral("<a href=\"%1.html\">%2</a>").arg(row.helpTopic).arg(caption)
                       : caption;
    if (*row.hint) item += QStringLiteral(" &mdash; ") + QString::fromLatin1(row.hint).toHtmlEscaped();
    html += QStringLiteral("<li>") + item + QStringLiteral("</li>\n");
  }
  while (open-- > 0) html += QStringLiteral("</ul>\n");
  return html;
}

}  // namespace trv::app
