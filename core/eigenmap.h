#pragma once
// The user's own folders: the home folder, and whether a folder the program takes as the
// user's (the folder for output beside no model, the preview cache) belongs to the user
// alone. A folder another user made or may write is never taken: that user could read
// what is written there, or put a file in its place.

#include <string>

/// The home folder of the user: $HOME where it is set and not empty, else the one the
/// password database gives the user this process runs as (getpwuid); empty where neither
/// is known. Never a shared folder in its place.
std::string ThuisMap();

/// Where HOME is unset or empty, sets it to ThuisMap(), so that the libraries' folders
/// (Qt's documents, cache and settings folders, the office started from the program) are
/// the user's own too. Before any thread starts (the environment is not guarded). False
/// where no home folder is known.
bool VulThuisMapAan();

/// Why `map` is not a folder of the user's own, or empty when it is: it does not exist or
/// is not a folder, belongs to another user, or others may write it (every user, or its
/// group where that is not the user's private group: of the user's name, without other
/// members). English, for a FileError.
std::string EigenMapBeletsel(const std::string& map);

/// Makes `map` where it is missing, every folder made for it readable and writable by the
/// user alone (0700), and returns EigenMapBeletsel of it.
std::string MaakEigenMap(const std::string& map);
