// What the program does with a file of its own it cannot use (the settings file, the camera
// database): it never deletes it nor writes over it, but moves it aside in its folder under a name
// that carries the date, so that the user keeps it and the program can start a new one.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace brq {

// Moves path to "<path>.broken-<yyyyMMdd-hhmmss of now>", or to "...-2", "...-3"... while a file
// or link of that name, or of one of its companions, is there. A companion is the file named
// path + suffix for each suffix given (a database's journal): it goes along, to the new name +
// suffix. All or nothing: when one of them cannot be moved, what was moved goes back. Returns the
// new path, or empty when nothing was moved.
QString KeepFileAside(const QString& path, const QStringList& companionSuffixes = QStringList(),
                      const QDateTime& now = QDateTime::currentDateTime());

}  // namespace brq
