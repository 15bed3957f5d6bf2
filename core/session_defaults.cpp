#include "core/session_defaults.h"

#include "core/state.h"
#include "core/prefs.h"

namespace kestrix {

void InitSessionDefaults()
{
    SlamConvSave.SplinterF = Prefs.SplinterF != 0;
    SlamConvSave.RKCF = Prefs.RKCF != 0;
    SlamConvSave.BkWdEnabledF = Prefs.BkWdEnabledF != 0;
    SlamConvSave.GerberF = Prefs.GerberF != 0;
    SlamConvSave.BlackWoodF = Prefs.BlackWoodF != 0;
    SlamConvSave.SwitchedNS = false;
    Prefs.NTRangeKey = "T15_17";
    Prefs.EnemyNTRangeKey = "T15_17";
}

void SetNTRangeKeys()
{
    Prefs.NTRangeKey = (!Prefs.T15_17 && Prefs.T16_18) ? "T16_18" : "T15_17";
    Prefs.EnemyNTRangeKey = (!Prefs.EnemyT15_17 && Prefs.EnemyT16_18) ? "T16_18" : "T15_17";
}

} // namespace kestrix
