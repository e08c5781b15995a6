#pragma once
// Runs a helper program (the MP3 encoder, the speech synthesiser) with a fixed argument list and no shell.
#include <string>
#include <vector>

namespace audiogen {

// True when the program ran and exited with status 0. Its output is discarded; its stderr and a
// line on why it failed go to ours.
bool runCommand(const std::vector<std::string>& argv);

}  // namespace audiogen
