#pragma once
// The contents page's list of commands, made from the command table when the
// page is shown, so that it names every command and links only the topics
// whose pages exist.

#include <QString>
#include <functional>

namespace trv::app {

// The marker in index.html that the list replaces.
inline constexpr const char* kCommandListMarker = "<!-- commands -->";

// Nested <ul> lists of the menu commands; a caption links its topic's page
// when pageExists(topic) says so.
QString CommandListHtml(const std::function<bool(int topic)>& pageExists);

}  // namespace trv::app
