#pragma once
// The display tree as JSON, for the driver's "dump" and for tests.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/display.h"

namespace eng {

// One object and its subtree: kind, name, transform, alpha, visibility, canvas position of its
// origin, size, image or text, sprite state, fields, and children in drawing order.
nlohmann::ordered_json dumpTree(const DisplayObject& root);  // needs <nlohmann/json.hpp> to use

// Writes dumpTree(root) to path; false (with a stderr line) when the file cannot be written.
bool writeDump(const DisplayObject& root, const std::string& path);

}  // namespace eng
