#pragma once

#include <QString>
#include <QUrl>

namespace orr {

// What a player means by a path typed into a file dialog whose folder is `folder`: a name or a
// relative path lies within that folder, an absolute path is itself (and so is any path while no
// local folder is known); "~" and a path that starts with "~/" lie in the home folder. The result
// is clean (no
// "." or ".." steps, no doubled slash); empty when nothing was typed.
QString typedFilePath(const QUrl& folder, const QString& typed);

// How a file dialog whose folder is `folder` names the file at the absolute `path` to the
// player: by its path within that folder where it lies there ("old.txt", "exp/old.txt"), by its
// whole path elsewhere (also while no local folder is known). typedFilePath reads it back as the
// same file.
QString pathAsShown(const QUrl& folder, const QString& path);

// The local file a file dialog's result names, `folder` being the folder the dialog showed last;
// empty when it names none (a URL of another scheme, or no URL). Qt 6.4's own dialog (the one a
// desktop without a platform dialog gets) hands back a typed name as a URL without a scheme, its
// folder's path joined to the typed text by a slash, so the text after that folder is taken as
// typed; a relative local file lies within the folder too.
QString chosenFilePath(const QUrl& chosen, const QUrl& folder);

// Whether the player means a folder by what they typed: a path that ends in "/", or "~" alone.
bool namesAFolder(const QString& typed);

// `path` with `suffix` added when its file name has no extension ("noext" becomes "noext.txt"
// for "txt"), as the desktops' save dialogs add their filter's extension; a path that names an
// extension, or an existing folder, is kept as it is.
QString withDefaultSuffix(const QString& path, const QString& suffix);

} // namespace orr
