#pragma once

#include <string>

// The folder that holds tambrel-words and the word database beside it.
namespace program_folder {

// The program's own folder, unless TAMBREL_APP_DIR names another.
std::string path();

// `name` appended to the folder, e.g. file("dbWords.mdb").
std::string file(const std::string& name);

}  // namespace program_folder
