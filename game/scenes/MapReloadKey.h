#pragma once

/// F5 while a map is played from its file (--map): the file is read again and, when it still
/// passes the checks, the level starts over on it; when it does not, its problems are logged one
/// line each and the level plays on as it was.
namespace MapReloadKey {

/// Adds the key's listener for the whole run (once; only while a map is played from a file).
void Install();

}  // namespace MapReloadKey
