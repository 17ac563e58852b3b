#pragma once
// Where the programs find the files they read besides their input: the help
// pages (<topic>.html, index.html) and the data files (the geomagnetic
// coefficient files). Installed, these lie under <prefix>/share/trivanta/help
// and .../data, reached from the program's own folder <prefix>/bin, so an
// installed tree works wherever it is put. In the build tree they lie beside
// the program: help/ and the coefficient files themselves. The source tree is
// never looked at.

#include <filesystem>

namespace trv {

// The folder of the running program (from /proc/self/exe); empty when it
// cannot be told.
std::filesystem::path RunningProgramDir();

// The help folder and the data folder of a program living in programDir: the
// installed layout when its folder is there, the build-tree layout otherwise.
std::filesystem::path HelpDir(const std::filesystem::path& programDir);
std::filesystem::path DataDir(const std::filesystem::path& programDir);

// The page of a help topic, whether or not it exists: topic 1 (and anything
// below it) is the contents page index.html, topic N is N.html.
std::filesystem::path HelpPagePath(const std::filesystem::path& programDir, int topic);

}  // namespace trv
