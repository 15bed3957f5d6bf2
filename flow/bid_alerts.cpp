#include "flow/bid_alerts.h"

#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/resets.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "scoring/score_pass.h"
#include "ui/rich_text.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"
#include "ui/window_scale.h"

namespace kestrix {

namespace {

bool PrefOn(const char* key)
{
    const PrefsField* f = FindPrefsField(key);
    if (!f || f->IsCount) return false;
    return Prefs.*(f->Byte) != 0;
}

bool LetterSet(WideChar c) { return c != ' ' && c != 0; }

// The Michaels cue bidder's card plays the top-and-bottom form (own card for
// North-South, the enemy card for East-West) and that side opened at the two
// level.
bool TopAndBottomCue()
{
    const i32 seat = LetterToSeat(MichaelsBidder);
    if (seat == 0) return false;
    CursorScope keep(BidSeat, BidLetter, EvalSeat);
    BidSeat = EvalSeat = seat;
    BidLetter = MichaelsBidder;
    TCallRec first;
    SideFirstBid(first);
    return IsConvOn("Michaels2HigherF") && first.Level == '2';
}

const char* BlackwoodName() { return IsRKCAsk() ? "RKC - Blackwood" : "    Blackwood"; }
const char* GerberName() { return IsConvOn("RKCF") && IsRKCAsk() ? "RKC - Gerber" : "     Gerber"; }

// One alert of the box: its flag, the name shown, its explanation page
// (empty: none) and the switch that lets it alone show the box (nullptr:
// the raised flag is enough).
struct AlertEntry {
    bool (*Raised)();
    const char* (*Name)();
    const char* Page;
    bool (*Gate)();
    char Kind = 0;  // 'M' the Malowan force, 'H' the help-suit try (two lines)
};

#define KX_FLAG(f) [] { return static_cast<bool>(f); }
#define KX_NAME(n) []() -> const char* { return n; }
#define KX_GATE(k) [] { return PrefOn(k); }

// In the order the box looks for them.
const AlertEntry kAlerts[] = {
    {[] { return LetterSet(MalowanBidder); }, KX_NAME("Malowan Six Club Force"), "Malowan6CInfo",
     [] { return SideAgreedSuit() != Auction.Contract.Strain; }, 'M'},
    {[] { return LetterSet(DOPIBidder); }, KX_NAME("         DOPI"), "DOPIInfo",
     [] { return Auction.Contract.Level < '6'; }},
    {KX_FLAG(LimitRaiseAlert), KX_NAME("    Limit Raise"), "LimitRaiseInfo", KX_GATE("ALmtR")},
    {KX_FLAG(InvMinorRaiseAlert), KX_NAME("Inverted Minor Raise"), "VelkorIMRFInfo", KX_GATE("AVelkorIMR")},
    {[] { return Gambling3NTAlert != '0' && Gambling3NTAlert != 0; }, KX_NAME("  Gambling 3NT"), "Gambling3NTInfo",
     KX_GATE("AGambl3NT")},
    {KX_FLAG(IntmJumpOvercallAlert), KX_NAME("Intm. Jump Overcall"), "IntJumpOvercallInfo",
     [] { return PrefOn("AIntJumpOvercall") && (IsConvOn("int_OvercallF") || Intervener != '0'); }},
    {KX_FLAG(MichaelsCueBidAlert), [] { return TopAndBottomCue() ? "Top && Bottom Cue Bid" : "Michaels Cue Bid"; },
     "MichaelsInfo", KX_GATE("AMichaelsCueBF")},
    {KX_FLAG(WeakJumpOvercallAlert), KX_NAME("Weak Jump Overcall"), "WkJumpOvercallInfo", KX_GATE("AWkJumpOvercall")},
    {KX_FLAG(JumpBidAlert), KX_NAME("     Jump Bid"), "", KX_GATE("AJumpB")},
    {KX_FLAG(Forcing1NTAlert), KX_NAME("Forcing 1NT Response"), "Forcing1NTInfo", KX_GATE("AForcing1NT")},
    {KX_FLAG(NwMinorForcingAlert), KX_NAME("New Minor Forcing"), "NwMinorFInfo", KX_GATE("ANwMinorF")},
    {KX_FLAG(HelpSuitAlert), KX_NAME("Weak[help] Suit"), "HelpSuitInfo", KX_GATE("AHelpSuitGF"), 'H'},
    {KX_FLAG(Jacoby2NTAlert), KX_NAME("Jacoby 2NT Response"), "Jacoby2NTInfo", KX_GATE("AJacoby2NT")},
    {KX_FLAG(CueBidAlert), KX_NAME(" Cue Bidding"), "", KX_GATE("ACueBF")},
    {KX_FLAG(LandyAlert), KX_NAME("  Landy Defense"), "LandyInfo", nullptr},
    {KX_FLAG(RipstraAlert), KX_NAME("Ripstra Defense"), "RpstraInfo", nullptr},
    {KX_FLAG(BeckerAlert), KX_NAME("Becker Defense"), "BeckerInfo", nullptr},
    {KX_FLAG(AstroAlert), KX_NAME("Pinpoint Astro Defense"), "AstroInfo", nullptr},
    {KX_FLAG(BrozelAlert), KX_NAME("   Brozel Defense"), "BrozelInfo", nullptr},
    {KX_FLAG(TransferOvercallAlert), KX_NAME("Transfers over 1NT"), "Transf_overInfo", nullptr},
    {KX_FLAG(CappellettiAlert), KX_NAME("Cappelletti Defense"), "CappellettiInfo", nullptr},
    {KX_FLAG(DONTAlert), KX_NAME("      D.O.N.T."), "DONTInfo", nullptr},
    {KX_FLAG(LebensohlAlert), KX_NAME("Lebensohl Response"), "LebensohlInfo", nullptr},
    {KX_FLAG(StaymanAlert), KX_NAME("Stayman Response"), "", KX_GATE("AStayman")},
    {KX_FLAG(FourthSuitForcingAlert), KX_NAME("4th Suit Forcing"), "FourthSuitForceInfo", KX_GATE("A4thSuitF")},
    {KX_FLAG(TwoOverOneAlert), KX_NAME("Two Over One Bid"), "", KX_GATE("A2Over1")},
    {KX_FLAG(PreemptAlert), KX_NAME("Pre-Emptive Bid"), "PreEmptInfo", KX_GATE("APreEmpt")},
    {KX_FLAG(NegativeDblAlert), KX_NAME("Negative Double"), "NgDbInfo", KX_GATE("ANgDb")},
    {KX_FLAG(SplinterAlert), KX_NAME("  Splinter Bid"), "SplintBInfo", KX_GATE("ASplintB")},
    {KX_FLAG(TransferAlert), KX_NAME("Transfer Bid"), "TransfbInfo", KX_GATE("ATranfb")},
    {KX_FLAG(UnusualNTAlert), KX_NAME("Unusual NT Bid"), "UnusualNTInfo", KX_GATE("AUnusual2")},
    {KX_FLAG(TruscottAlert), KX_NAME("Truscott Response"), "TruscottInfo", KX_GATE("ATruscott")},
    {KX_FLAG(StrongTwoAlert), KX_NAME("Strong Two Opening"), "Strong2BdInfo", KX_GATE("ATwoClubForce")},
    {KX_FLAG(TwoClubForceAlert), KX_NAME("Two Club Game Force"), "TwoClubForceInfo", KX_GATE("ATwoClubForce")},
    {KX_FLAG(TwoDiamondForceAlert), KX_NAME("2 Diamond Game Force"), "TwoDiamdForceInfo", KX_GATE("ATwoClubForce")},
    {KX_FLAG(DoubleNegativeAlert), KX_NAME("Double Negative"), "DoubleNegInfo", KX_GATE("ATwoClubForce")},
    {KX_FLAG(HerbertNegativeAlert), KX_NAME("Herbert Negative"), "HerbInfo", KX_GATE("AHerbF")},
    {KX_FLAG(WeakTwoAlert), KX_NAME("Weak Two Opening"), "Wk2OpInfo", KX_GATE("AWeak2Op")},
    {KX_FLAG(ReverseBidAlert), KX_NAME("  Reverse Bid"), "RevB", KX_GATE("AReverseF")},
    {KX_FLAG(GrandSlamForceAlert), KX_NAME("5NT Grand Slam Force"), "GrandSlamInfo", KX_GATE("AGrandSlam")},
    {KX_FLAG(ConsultManualAlert), KX_NAME("  Consult Manual"), "", KX_GATE("AConsultMF")},
    {KX_FLAG(ReverseDruryAlert), KX_NAME("  Reverse Drury"), "DruryInfo", KX_GATE("ADrury")},
    {KX_FLAG(UnderJumpShiftAlert), KX_NAME("\"Under Jump Shift\""), "", nullptr},
    {KX_FLAG(JumpShiftAlert), KX_NAME("Jump Shift Bid"), "", KX_GATE("AJumpShiftFF")},
    {KX_FLAG(SupportDblAlert), KX_NAME(" Support Double"), "SupportDbInfo", KX_GATE("ASupportDbF")},
    {KX_FLAG(MaxOvercallDblAlert), KX_NAME("Maximal Overcall Dbl."), "MaxDbInfo", KX_GATE("AMaxDbF")},
    {KX_FLAG(ResponsiveDblAlert), KX_NAME("Responsive Double"), "ResponsvDbInfo", nullptr},
    {KX_FLAG(BlackwoodAlert), BlackwoodName, "", KX_GATE("ABlackwF")},
    {KX_FLAG(GerberAlert), GerberName, "", KX_GATE("AGerbF")},
    {KX_FLAG(LeadDirDblAlert), KX_NAME("Lead-Directing Dbl."), "", KX_GATE("ALeadDir")},
};

// The explanation pages in the order '?' looks for them (not the box's).
struct InfoPage {
    bool (*Raised)();
    const char* Page;
};

const InfoPage kInfoPages[] = {
    {KX_FLAG(ReverseDruryAlert), "DruryInfo"},
    {KX_FLAG(WeakTwoAlert), "Wk2OpInfo"},
    {KX_FLAG(AcolTwoBidAlert), "ACOL2BdInfo"},
    {KX_FLAG(StrongTwoAlert), "Strong2BdInfo"},
    {KX_FLAG(TwoClubForceAlert), "TwoClubForceInfo"},
    {KX_FLAG(TwoDiamondForceAlert), "TwoDiamdForceInfo"},
    {KX_FLAG(HerbertNegativeAlert), "HerbInfo"},
    {KX_FLAG(FourthSuitForcingAlert), "FourthSuitForceInfo"},
    {KX_FLAG(PreemptAlert), "PreEmptInfo"},
    {KX_FLAG(SplinterAlert), "SplintBInfo"},
    {KX_FLAG(NegativeDblAlert), "NgDbInfo"},
    {KX_FLAG(TransferAlert), "TransfbInfo"},
    {KX_FLAG(UnusualNTAlert), "UnusualNTInfo"},
    {KX_FLAG(GrandSlamForceAlert), "GrandSlamInfo"},
    {KX_FLAG(WeakJumpOvercallAlert), "WkJumpOvercallInfo"},
    {KX_FLAG(IntmJumpOvercallAlert), "IntJumpOvercallInfo"},
    {KX_FLAG(MichaelsCueBidAlert), "MichaelsInfo"},
    {KX_FLAG(LimitRaiseAlert), "LimitRaiseInfo"},
    {[] { return LetterSet(DOPIBidder); }, "DOPIInfo"},
    {[] { return Gambling3NTAlert != '0' && Gambling3NTAlert != 0; }, "Gambling3NTInfo"},
    {KX_FLAG(InvMinorRaiseAlert), "VelkorIMRFInfo"},
    {KX_FLAG(Forcing1NTAlert), "Forcing1NTInfo"},
    {KX_FLAG(Jacoby2NTAlert), "Jacoby2NTInfo"},
    {KX_FLAG(NwMinorForcingAlert), "NwMinorFInfo"},
    {KX_FLAG(HelpSuitAlert), "HelpSuitInfo"},
    {KX_FLAG(SupportDblAlert), "SupportDbInfo"},
    {KX_FLAG(LandyAlert), "LandyInfo"},
    {KX_FLAG(RipstraAlert), "RpstraInfo"},
    {KX_FLAG(BeckerAlert), "BeckerInfo"},
    {KX_FLAG(AstroAlert), "AstroInfo"},
    {KX_FLAG(BrozelAlert), "BrozelInfo"},
    {KX_FLAG(TransferOvercallAlert), "Transf_overInfo"},
    {KX_FLAG(CappellettiAlert), "CappellettiInfo"},
    {KX_FLAG(DONTAlert), "DONTInfo"},
    {KX_FLAG(LebensohlAlert), "LebensohlInfo"},
    {KX_FLAG(ResponsiveDblAlert), "ResponsvDbInfo"},
    {KX_FLAG(TruscottAlert), "TruscottInfo"},
    {KX_FLAG(DoubleNegativeAlert), "DoubleNegInfo"},
    {[] { return LetterSet(MalowanBidder); }, "Malowan6CInfo"},
    {KX_FLAG(MaxOvercallDblAlert), "MaxDbInfo"},
    {KX_FLAG(ReverseBidAlert), "RevB"},
};

#undef KX_FLAG
#undef KX_NAME
#undef KX_GATE

// The alerts counted by NoInfoAlertPending: those with a page, whatever the
// box's order.
bool AnyInfoAlertRaised()
{
    for (const InfoPage& p : kInfoPages)
        if (p.Page != std::string("ACOL2BdInfo") && p.Raised()) return true;
    return false;
}

// The box's name of an entry as its label shows it.
std::string BoxName(const AlertEntry& a)
{
    if (a.Kind == 'M')  // only the side to act's force is named
        if (MalowanBidder != BidLetter && MalowanBidder != PartnerLetter()) return {};
    return a.Name();
}

} // namespace

bool IsRKCAsk()
{
    WideChar asker = 'b';
    if (LetterSet(MalowanBidder)) asker = MalowanBidder;
    else if (BlackwoodAsker != 'b' && LetterSet(BlackwoodAsker)) asker = BlackwoodAsker;
    else asker = GerberAsker;
    const i32 seat = LetterToSeat(asker);
    // With no asker recorded no seat is asked about: not shown as key card.
    if (seat == 0) return false;
    CursorScope keep(BidSeat, BidLetter, EvalSeat);
    BidSeat = EvalSeat = seat;
    BidLetter = asker;
    const bool ownSide = (BlackwoodAlert && BlackwoodAsker != 'b' && LetterSet(BlackwoodAsker)) ||
                         (GerberAsker != 'b' && LetterSet(GerberAsker));
    TCallRec first;
    WideChar agreed;
    if (ownSide) {
        agreed = SideAgreedSuit();
        SideFirstBid(first);
    } else {
        agreed = OppAgreedSuit();
        OppFirstBid(first);
    }
    if (IsConvOn("RKCF") && agreed != 'b' && (SideRound() > 2 || first.Level >= '3')) return true;
    if (IsConvOn("RKCF") && IsConvOn("JTBF") && agreed != 'b' && TransferDoneF && SideRound() == 2) return true;
    return Auction.Contract.By != PartnerLetter() && OppRound() > 2;
}

std::vector<std::string> DueBidAlerts()
{
    std::vector<std::string> due;
    if (Prefs.HaltConvAlertF) return due;
    for (const AlertEntry& a : kAlerts)
        if (a.Raised() && (!a.Gate || a.Gate())) due.push_back(a.Name());
    return due;
}

bool NoInfoAlertPending() { return !AnyInfoAlertRaised(); }

std::string AlertInfoKey()
{
    for (const InfoPage& p : kInfoPages)
        if (p.Raised()) return p.Page;
    return {};
}

BdgAlertsForm::BdgAlertsForm()
{
    Id = "BdgAlerts";
    Scale = ScaleByHeight();
    FormControl& head =
        Add(ControlKind::Label, "BdgAlertLabel1", " Bid[s] represent standard convention[s] or bidding technique[s]:");
    head.Bold = true;
    head.TextColour = 0x000080;  // maroon
    FormControl& first = Add(ControlKind::Label, "BdgAlertLabel2", "");
    first.Bold = true;
    first.FontSize = 11;
    FormControl& second = Add(ControlKind::Label, "BdgAlertLabel3", "");
    second.Bold = true;
    second.FontSize = 11;
    FormControl& ok = Add(ControlKind::Button, "OKButton1", "OK");
    ok.Default = true;
    ok.Bold = true;
    FormControl& more = Add(ControlKind::Button, "MoreButton2", "?");
    more.Bold = true;
    more.FontSize = 14;
    Focus = "OKButton1";
}

void BdgAlertsForm::FillAlertLabels()
{
    if (JumpShiftAlert && UnderJumpShiftAlert) JumpShiftAlert = false;
    std::string& label2 = At("BdgAlertLabel2").Caption;
    std::string& label3 = At("BdgAlertLabel3").Caption;
    for (const AlertEntry& a : kAlerts) {
        if (!a.Raised()) continue;
        std::string name = BoxName(a);
        if (name.empty()) continue;
        if (a.Kind == 'H') {  // the help-suit try takes both lines, as the first alert only
            if (label2.empty()) {
                label2 = name;
                return;
            }
            if (label2 == name) {
                label3 = "     Game Try";
                return;
            }
            continue;
        }
        if (label2.empty()) {
            label2 = name;
            return;
        }
        if (label2 == name) continue;
        // The plain name of an ask already named as key card, or the other
        // Michaels name, is not placed again.
        if (label2 == "RKC - Blackwood" && name == "    Blackwood") continue;
        if (label2 == "RKC - Gerber" && name == "     Gerber") continue;
        if (label2 == "Top && Bottom Cue Bid" && name == "Michaels Cue Bid") continue;
        if (label3.empty()) label3 = name;
        return;
    }
}

void BdgAlertsForm::OnShow()
{
    At("BdgAlertLabel2").Caption.clear();
    At("BdgAlertLabel3").Caption.clear();
    FillAlertLabels();
    FillAlertLabels();
    SetVisible("MoreButton2", !NoInfoAlertPending());
}

void BdgAlertsForm::Acknowledge()
{
    ClearAlertFlags();
    Plat().RepaintFromBackBuffer();
    if (Prefs.VisualBd) IgnoreNextInput = true;
}

void BdgAlertsForm::OnClick(const std::string& id)
{
    if (id == "OKButton1") {
        Acknowledge();
        Close();
    } else if (id == "MoreButton2") {
        ShowAlertInfo();
        SetFocus("OKButton1");
    }
}

// The box has no frame: a close from outside (the window system, a script
// with nothing left to press) counts as its OK.
bool BdgAlertsForm::OnCloseQuery()
{
    Acknowledge();
    return true;
}

void ShowAlertInfo()
{
    const std::string key = AlertInfoKey();
    const std::string path = key.empty() ? std::string() : FindFileInFolder(Plat().DataFolder(), key + ".RTF");
    std::vector<TextRun> text;
    if (path.empty() || !ReadRichTextFile(path, text)) {
        Plat().MessageBeep(0);
        return;
    }
    DocumentWindowSpec spec;
    spec.Id = "AlertInfo";
    spec.Borderless = true;  // no frame: its Done button closes it
    const double scale = ScaleByHeight();
    spec.Width = static_cast<int>(274 * scale);
    spec.Height = static_cast<int>(278 * scale);
    // The text's size by the screen height; below 768 lines its own.
    const int h = Plat().ScreenHeight();
    if (h < 768) spec.FontSize = 0;
    else if (h <= 863) spec.FontSize = 14;
    else if (MediumScreen || h <= 1023) spec.FontSize = 16;
    else if (h <= 1199) spec.FontSize = 18;
    else spec.FontSize = 22;
    spec.Text = text;
    Plat().ShowDocumentWindow(spec);
}

void ShowBidAlertsForm()
{
    if (Prefs.HaltConvAlertF) return;
    if (DueBidAlerts().empty()) return;
    BdgAlertsForm box;
    Plat().ShowForm(box);
}

void ShowAlertsAndRefresh()
{
    if (Prefs.HaltConvAlertF) return;
    ShowBidAlertsForm();
    NotifyReviewChanged();
    if (ScoreSheetHooks.ScoreWindowShown && ScoreSheetHooks.ScoreWindowShown() && ScoreSheetHooks.InvalidateScoreWindow)
        ScoreSheetHooks.InvalidateScoreWindow();
}

} // namespace kestrix
