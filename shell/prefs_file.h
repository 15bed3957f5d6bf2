// The preferences file: the "prefs" section read into Prefs and written
// back, and where the file lives.
#pragma once

#include <string>

#include "shell/ini_file.h"

namespace kestrix {

// The preferences file of the run (opened by the program at start-up;
// tests open their own). SetUpPrefs and WritePrefs use it.
extern IniFile* IniFile1;

// $KESTRIX_PREFS when set, else "VIreD.ini" in the user's configuration
// folder ($XDG_CONFIG_HOME or ~/.config, subfolder "kestrix").
std::string PreferencesFilePath();

// Fills Prefs from section "prefs": a missing file, section or key, or a
// value that is not a whole number, gives the key's default; a group of
// options of which only one may be on is put back to its default when more
// than one is on. SoundF is not read here. Ends with SetNTRangeKeys. A file
// the program refused to read (see IniFile) gives every default, and a
// message the first time.
void SetUpPrefs();
// Writes every keyed field but the two rubber counts into section "prefs"
// in the documented order, then flushes the file.
void WritePrefs();
// Writes the two cumulative rubber counts and flushes.
void WriteCumulativeWins();

// The stored options as the game loop reads them: at the start of the run
// (runStart) the sound option, the options and the menu's check marks; for
// a rebid or replay the options again. Nothing without a preferences file.
void ReadStoredOptions(bool runStart);

} // namespace kestrix
