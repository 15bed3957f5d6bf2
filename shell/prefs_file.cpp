#include "shell/prefs_file.h"

#include "shell/menu_sync.h"
#include "shell/saved_deals.h"

#include <cstdlib>
#include <vector>

#include "core/prefs.h"
#include "core/session_defaults.h"
#include "platform/platform.h"

namespace kestrix {

IniFile* IniFile1 = nullptr;

namespace {

const char* const kSection = "prefs";

// The order in which the keys are written (a new file lists them so).
const char* const kWriteOrder[] = {
    "AHerbF", "Chicago", "NY", "ClickedCdF", "AnimationF", "CursorAlertF", "DisableRevkF", "AJumpShiftFF",
    "AReverseF", "ABlackwF", "ACueBF", "AVelkorIMR", "AGerbF", "ALeadDir", "ANgDb", "A4thSuitF", "APreEmpt",
    "ASplintB", "AStayman", "AUnusual2", "ATranfb", "ATruscott", "ATwoClubForce", "AWeak2Op", "AGrandSlam",
    "AGambl3NT", "A2Over1", "AJumpB", "AMichaelsCueBF", "NegDblF", "SoundF", "ShowTricksF", "TwoWeakBidF",
    "TwoStrongBidF", "BlackWoodF", "GerberF", "int_OvercallF", "weak_OvercallF", "WarningF", "JTBF", "MajOnly",
    "VelInvMinorR", "SplinterF", "ModernTkOutResponseF", "Basic", "Intm", "Advanced", "FastPlayF", "T15_17",
    "T12_14", "AllVulnNT", "T16_18", "RevSignF", "MichaelsCueBF", "Michaels2HigherF", "VisualBd", "ALmtR", "LmtRF",
    "ADrury", "DruryF", "Forcing1NTF", "AForcing1NT", "Jacoby2NT", "HelpSuitGF", "AHelpSuitGF", "SupportDbF",
    "ASupportDbF", "AJacoby2NT", "NwMinorF", "ANwMinorF", "ARKC", "RKCF", "LebensohlF", "NaturalF", "LandyF",
    "RpstraF", "BeckerF", "AstroF", "BrozelF", "Transf_overF", "CappellettiF", "D_O_N_TF", "AmStdF", "ACOLF",
    "BenjF", "HerbF", "AIntJumpOvercall", "AMaxDbF", "AConsultMF", "AWkJumpOvercall", "EnemyNegDblF",
    "EnemyT15_17", "EnemyT12_14", "EnemyAllVulnNT", "EnemyT16_18", "EnemyRevSignF", "EnemyMichaelsCueBF",
    "EnemyMichaels2HigherF", "EnemyLmtRF", "EnemyDruryF", "EnemyForcing1NTF", "EnemyJacoby2NT", "EnemyHelpSuitGF",
    "EnemySupportDbF", "EnemyNwMinorF", "EnemyRKCF", "EnemyLebensohlF", "EnemyNaturalF", "EnemyLandyF",
    "EnemyRpstraF", "EnemyBeckerF", "EnemyAstroF", "EnemyBrozelF", "EnemyTransf_overF", "EnemyCappellettiF",
    "EnemyD_O_N_TF", "EnemyTwoWeakBidF", "EnemyTwoStrongBidF", "EnemyBlackWoodF", "EnemyGerberF",
    "Enemyint_OvercallF", "Enemyweak_OvercallF", "EnemyJTBF", "EnemyMajOnly", "EnemyVelInvMinorR",
    "EnemySplinterF", "EnemyModernTkOutResponseF", "EnemyAmStdF", "EnemyACOLF", "EnemyBenjF", "EnemyHerbF",
    "ShowHCP", "QuickBidF", "HaltConvAlertF", "DPI",
};

// Groups of options of which at most one may be on.
const std::vector<std::vector<const char*>> kExclusive = {
    {"ACOLF", "AmStdF"},
    {"TwoWeakBidF", "TwoStrongBidF"},
    {"BlackWoodF", "GerberF"},
    {"int_OvercallF", "weak_OvercallF"},
    {"T12_14", "T15_17", "T16_18"},
    {"Basic", "Intm", "Advanced"},
    {"EnemyACOLF", "EnemyAmStdF"},
    {"EnemyTwoWeakBidF", "EnemyTwoStrongBidF"},
    {"EnemyBlackWoodF", "EnemyGerberF"},
    {"Enemyint_OvercallF", "Enemyweak_OvercallF"},
    {"EnemyT12_14", "EnemyT15_17", "EnemyT16_18"},
};

void NormaliseExclusiveGroups()
{
    for (const auto& group : kExclusive) {
        int on = 0;
        for (const char* key : group)
            if (const PrefsField* f = FindPrefsField(key); f && Prefs.*(f->Byte)) ++on;
        if (on <= 1) continue;
        for (const char* key : group)
            if (const PrefsField* f = FindPrefsField(key)) Prefs.*(f->Byte) = static_cast<std::uint8_t>(f->Default);
    }
}

// A preferences file that was not read (too large, not a regular file) is
// said once in a run; the options are then the defaults, and the file is
// left as it is.
void ReportRefusedFile()
{
    static std::string reportedPath;
    if (!IniFile1 || !IniFile1->Refused() || reportedPath == IniFile1->Path()) return;
    reportedPath = IniFile1->Path();
    Plat().ScaledMessageDlg("The preferences file \"" + IniFile1->Path() + "\" was not read: " +
                                IniFile1->RefusalReason() +
                                ".  Kestrix starts with the default options and leaves the file as it is.",
                            DlgType::Warning, mbOK, FontStyle::Normal);
}

} // namespace

std::string PreferencesFilePath()
{
    if (const char* p = std::getenv("KESTRIX_PREFS"); p && *p) return p;
    // Built by appending only: GCC 12 at -O3 reports a false overlap
    // (-Wrestrict) for a literal assigned to or added to a string here.
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) base.append(x);
    else if (const char* h = std::getenv("HOME"); h && *h) base.append(h).append("/.config");
    else base.push_back('.');
    base.append("/kestrix/VIreD.ini");
    return base;
}

void SetUpPrefs()
{
    ReportRefusedFile();
    // Blackwood may be chosen on both cards.
    Prefs.BkWdEnabledF = 1;
    Prefs.EnemyBkWdEnabledF = 1;
    std::size_t n = 0;
    const PrefsField* fields = PrefsFields(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PrefsField& f = fields[i];
        if (std::string(f.Key) == "SoundF") continue;
        if (f.IsCount) {
            int v = IniFile1 ? IniFile1->ReadInteger(kSection, f.Key, f.Default) : f.Default;
            Prefs.*(f.Count) = v < 0 ? f.Default : v;
        } else {
            bool v = IniFile1 ? IniFile1->ReadBool(kSection, f.Key, f.Default != 0) : f.Default != 0;
            Prefs.*(f.Byte) = v ? 1 : 0;
        }
    }
    NormaliseExclusiveGroups();
    SetNTRangeKeys();
    // The floating windows' places and the saved-deal slot with the focus.
    ReadWindowPlaces();
    SaveHdFocus = IniFile1 ? IniFile1->ReadInteger("SvFocus", "SaveHdFocus", 1) : 1;
}

void WritePrefs()
{
    if (!IniFile1) return;
    const TPrefsRec& rec = Prefs;
    for (const char* key : kWriteOrder) {
        const PrefsField* f = FindPrefsField(key);
        if (!f || f->IsCount) continue;
        IniFile1->WriteBool(kSection, f->Key, rec.*(f->Byte) != 0);
        // The window places have their own section, written here in the
        // order of a new file.
        if (std::string(key) == "ModernTkOutResponseF") WriteWindowPlaces();
    }
    IniFile1->UpdateFile();
}

void WriteCumulativeWins()
{
    if (!IniFile1) return;
    IniFile1->WriteInteger(kSection, "CummulativeWEwins", Prefs.CummulativeWEwins);
    IniFile1->WriteInteger(kSection, "CummulativeNSwins", Prefs.CummulativeNSwins);
    IniFile1->UpdateFile();
}

void ReadStoredOptions(bool runStart)
{
    if (runStart) {
        if (IniFile1) Prefs.SoundF = IniFile1->ReadBool("prefs", "SoundF", true) ? 1 : 0;
        if (IniFile1) SetUpPrefs();
        LoadSettings();
        SyncOptionMenuChecks();
        return;
    }
    if (!IniFile1) return;
    // A rebid or replay returns the options to those stored in the file.
    // The rubbers won are no option: those won in this run are not in the
    // file until the program ends, and reading the file would lose them.
    const std::int32_t weWins = Prefs.CummulativeNSwins, theyWins = Prefs.CummulativeWEwins;
    SetUpPrefs();
    Prefs.CummulativeNSwins = weWins;
    Prefs.CummulativeWEwins = theyWins;
    // The menu's check marks show the options now in force (a scoring
    // method ticked since the start is no longer the one that scores).
    SyncOptionMenuChecks();
}

} // namespace kestrix
