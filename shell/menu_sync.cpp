#include "shell/menu_sync.h"

#include "core/prefs.h"
#include "platform/platform.h"

namespace kestrix {

void SyncOptionMenuChecks()
{
    Platform& p = Plat();
    p.SetMenuChecked("AllowAnimation1", Prefs.AnimationF == 1);
    p.SetMenuChecked("ShowPts", Prefs.ShowHCP == 1);
    p.SetMenuChecked("CurAlert", Prefs.CursorAlertF == 1);
    p.SetMenuChecked("Chicago1", Prefs.Chicago == 1);
    p.SetMenuChecked("Rubber", Prefs.Chicago != 1);
    p.SetMenuChecked("NY", Prefs.NY == 1 && Prefs.Chicago == 1);
    p.SetMenuChecked("DbClick", Prefs.ClickedCdF == 1);
    p.SetMenuChecked("DisableRevoke1", Prefs.DisableRevkF == 1);
    p.SetMenuChecked("Tricks7", Prefs.ShowTricksF != 0);
    p.SetMenuChecked("WarningBeep7", Prefs.WarningF != 0);
    p.SetMenuChecked("StopAllAlerts1", Prefs.HaltConvAlertF != 0);
    p.SetMenuEnabled("ConventionAlerts7", Prefs.HaltConvAlertF == 0);
    p.SetMenuChecked("DummyCursorCorrection1", Prefs.DPI != 0);
    p.SetMenuChecked("Sound7", Prefs.SoundF != 0);
}

} // namespace kestrix
