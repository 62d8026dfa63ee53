/*
 * Finds the home folder, and tests or makes folders for the user's own files, from the
 * environment, the user and group databases and the folder's status. An empty string means a
 * folder passed; other text is the reason it was refused. Making a folder ends in that same test,
 * so a failed step needs no report of its own.
 */
#include "core/eigenmap.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

/// The password entry of the user this process runs as, or null.
const passwd* EmGebruiker() { return ::getpwuid(::geteuid()); }

/// Whether group `gid` is the user's private group: the user's own group, of the user's
/// name, without other members.
bool EmEigenGroep(gid_t gid) {
  const passwd* p = EmGebruiker();
  if (!p || p->pw_gid != gid || !p->pw_name) return false;
  const std::string naam = p->pw_name;
  const group* g = ::getgrgid(gid);
  return g && g->gr_name && naam == g->gr_name && (!g->gr_mem || !g->gr_mem[0]);
}

std::string EmGebruikerNaam(uid_t uid) {
  const passwd* p = ::getpwuid(uid);
  return p && p->pw_name ? std::string(p->pw_name) : "user id " + std::to_string(uid);
}

std::string EmGroepNaam(gid_t gid) {
  const group* g = ::getgrgid(gid);
  return g && g->gr_name ? std::string(g->gr_name) : "group id " + std::to_string(gid);
}

}  // namespace

std::string ThuisMap() {
  if (const char* thuis = std::getenv("HOME"); thuis && *thuis) return thuis;
  const passwd* p = ::getpwuid(::getuid());
  return p && p->pw_dir ? std::string(p->pw_dir) : std::string();
}

bool VulThuisMapAan() {
  if (const char* thuis = std::getenv("HOME"); thuis && *thuis) return true;
  const std::string map = ThuisMap();
  // The overwrite flag 1 matters where HOME is set but empty: with 0 the empty value would stay.
  return !map.empty() && ::setenv("HOME", map.c_str(), 1) == 0;
}

std::string EigenMapBeletsel(const std::string& map) {
  struct stat s {};
  if (map.empty()) return "no folder of the user's own is known";
  if (::stat(map.c_str(), &s) != 0) return map + " does not exist";
  if (!S_ISDIR(s.st_mode)) return map + " is not a folder";
  if (s.st_uid != ::geteuid())
    return map + " belongs to " + EmGebruikerNaam(s.st_uid) + ", not to you; nothing is written there";
  if (s.st_mode & S_IWOTH) return map + " may be written by every user; nothing is written there";
  // Mode 0775 passes here when the group is the user's private one; 0777 was already refused
  // above.
  if ((s.st_mode & S_IWGRP) && !EmEigenGroep(s.st_gid))
    return map + " may be written by the group " + EmGroepNaam(s.st_gid) + "; nothing is written there";
  return {};
}

std::string MaakEigenMap(const std::string& map) {
  if (map.empty()) return EigenMapBeletsel(map);
  std::filesystem::path deel;
  for (const std::filesystem::path& stuk : std::filesystem::path(map)) {
    deel /= stuk;
    // A trailing slash gives an empty last part; deel has already grown by the skipped part, so
    // the path stays whole.
    if (stuk.empty() || stuk == "/" || stuk == "." || stuk == "..") continue;
    // EEXIST lets the walk pass the parents that are already there.
    if (::mkdir(deel.c_str(), 0700) != 0 && errno != EEXIST) break;  // said by the check below
  }
  return EigenMapBeletsel(map);
}
