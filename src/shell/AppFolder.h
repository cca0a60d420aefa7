#pragma once

#include <QString>

// The folder that holds the program and the files it reads beside it.
namespace app_folder {

// The program's own folder, unless a test (or TAMBREL_APP_DIR) named another.
QString path();

// `name` appended to the folder, e.g. file("dbWords.mdb").
QString file(const QString& name);

// Tests point the program at a temporary folder; an empty path restores the default.
void setOverride(const QString& folder);

}  // namespace app_folder
