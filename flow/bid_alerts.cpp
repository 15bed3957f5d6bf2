#include "flow/bid_alerts.h"

#include "core/auction_position.h"
#include "core/conventions.h"
#include "flow/resets.h"
#include "core/sides.h"
#include "platform/platform.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

bool PrefOn(const char* key)
{
    const PrefsField* f = FindPrefsField(key);
    if (!f || f->IsCount) return false;
    return Prefs.*(f->Byte) != 0;
}

struct KeyedAlert {
    const bool* Flag;
    const char* Key;  // nullptr: no option
    const char* Name;
};

} // namespace

std::vector<std::string> DueBidAlerts()
{
    std::vector<std::string> due;
    if (Prefs.HaltConvAlertF) return due;
    const KeyedAlert keyed[] = {
        {&JumpShiftAlert, "AJumpShiftFF", "Jump shift"},
        {&ReverseBidAlert, "AReverseF", "Reverse bid"},
        {&CueBidAlert, "ACueBF", "Cue bid"},
        {&GerberAlert, "AGerbF", "Gerber"},
        {&LeadDirDblAlert, "ALeadDir", "Lead-directing double"},
        {&NegativeDblAlert, "ANgDb", "Negative double"},
        {&FourthSuitForcingAlert, "A4thSuitF", "Fourth suit forcing"},
        {&PreemptAlert, "APreEmpt", "Pre-emptive bid"},
        {&SplinterAlert, "ASplintB", "Splinter bid"},
        {&StaymanAlert, "AStayman", "Stayman"},
        {&UnusualNTAlert, "AUnusual2", "Unusual notrump"},
        {&TransferAlert, "ATranfb", "Transfer bid"},
        {&WeakJumpOvercallAlert, "AWkJumpOvercall", "Weak jump overcall"},
        {&TruscottAlert, "ATruscott", "Truscott"},
        {&TwoDiamondForceAlert, "ATwoClubForce", "Two diamond force"},
        {&TwoClubForceAlert, "ATwoClubForce", "Two club force"},
        {&WeakTwoAlert, "AWeak2Op", "Weak two opening"},
        {&TwoOverOneAlert, "A2Over1", "Two over one"},
        {&JumpBidAlert, "AJumpB", "Jump bid"},
        {&GrandSlamForceAlert, "AGrandSlam", "Grand slam force"},
        {&MichaelsCueBidAlert, "AMichaelsCueBF", "Michaels cue bid"},
        {&LimitRaiseAlert, "ALmtR", "Limit raise"},
        {&SupportDblAlert, "ASupportDbF", "Support double"},
        {&HelpSuitAlert, "AHelpSuitGF", "Help suit game try"},
        {&BlackwoodAlert, "ABlackwF", "Blackwood"},
        {&NwMinorForcingAlert, "ANwMinorF", "New minor forcing"},
        {&Jacoby2NTAlert, "AJacoby2NT", "Jacoby 2NT"},
        {&Forcing1NTAlert, "AForcing1NT", "Forcing 1NT"},
        {&InvMinorRaiseAlert, "AVelkorIMR", "Inverted minor raise"},
        {&ReverseDruryAlert, "ADrury", "Reverse Drury"},
        {&ConsultManualAlert, "AConsultMF", "Consult manual"},
        {&UnderJumpShiftAlert, nullptr, "Under jump shift"},
        {&MaxOvercallDblAlert, "AMaxDbF", "Maximum overcall double"},
        {&LebensohlAlert, nullptr, "Lebensohl"},
        {&LandyAlert, nullptr, "Landy"},
        {&RipstraAlert, nullptr, "Ripstra"},
        {&BeckerAlert, nullptr, "Becker"},
        {&AstroAlert, nullptr, "Astro"},
        {&BrozelAlert, nullptr, "Brozel"},
        {&TransferOvercallAlert, nullptr, "Transfer overcall"},
        {&CappellettiAlert, nullptr, "Cappelletti"},
        {&DONTAlert, nullptr, "D.O.N.T."},
        {&ResponsiveDblAlert, nullptr, "Responsive double"},
        {&StrongTwoAlert, "ATwoClubForce", "Strong two"},
        {&DoubleNegativeAlert, "ATwoClubForce", "Double negative"},
        {&HerbertNegativeAlert, "AHerbF", "Herbert negative"},
    };
    for (const KeyedAlert& a : keyed)
        if (*a.Flag && (!a.Key || PrefOn(a.Key))) due.push_back(a.Name);
    if (Gambling3NTAlert != '0' && Gambling3NTAlert != 0 && PrefOn("AGambl3NT")) due.push_back("Gambling 3NT");
    if (IntmJumpOvercallAlert && (IsConvOn("int_OvercallF") || Intervener != '0') && PrefOn("AIntJumpOvercall"))
        due.push_back("Intermediate jump overcall");
    const WideChar lvl = Auction.Contract.Level;
    if (DOPIBidder != ' ' && DOPIBidder != 0 && lvl < '6') due.push_back("DOPI");
    if (MalowanBidder != ' ' && MalowanBidder != 0 && SideAgreedSuit() != Auction.Contract.Strain) due.push_back("Malowan");
    return due;
}

void ShowBidAlertsForm()
{
    if (Prefs.HaltConvAlertF) return;
    const std::vector<std::string> due = DueBidAlerts();
    if (due.empty()) return;
    std::string text;
    for (const std::string& n : due) text += (text.empty() ? "" : "\n") + n;
    Plat().ShowChoice({"BdgAlerts", "Alert", text, {"OK"}});
    ClearAlertFlags();
}

} // namespace kestrix
