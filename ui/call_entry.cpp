#include "ui/call_entry.h"

#include <string>

#include "core/calls.h"
#include "ui/prompts.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/play_state.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "ui/bidding_box.h"
#include "core/auction_record.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool BadBidEntryF = false;
bool MisbidShownF = false;
TCallRec MisBidCall{'0', '0', '0'};
i32 MisBidCount = 0;
bool HumanLevelSetF = false;
bool IgnoreNextInput = false;
bool HandsMenuUsed = false;
bool DblRedblSeen = false;

namespace {

int B() { return static_cast<int>(LayoutBand()); }

bool IsDigitKey(int key, int& digit)
{
    if (key >= '0' && key <= '9') {
        digit = key - '0';
        return true;
    }
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) {
        digit = key - vk::Numpad0;
        return true;
    }
    return false;
}

bool IsStrain(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't'; }

void WrongEntryText(Color colour)
{
    Canvas& c = Plat().WindowCanvas();
    FontSpec f;
    f.Face = "Arial";
    f.Bold = true;
    f.Colour = colour;
    static const int size[3] = {10, 12, 18};
    static const int x[3] = {70, 140, 170}, y[3] = {245, 370, 515};
    f.Size = size[B()];
    c.SetFont(f);
    c.TextOut(x[B()], y[B()], kWrongEntryText);
}

} // namespace

void ClearEntryErrorLine()
{
    static const Rect line[3] = {{50, 245, 370, 261}, {130, 365, 600, 395}, {100, 510, 700, 550}};
    EraseFormRectWithWallpaper(line[B()]);
}

void EchoPendingCall()
{
    const WideChar level = HumanBid.Level, strain = HumanBid.Strain;
    if (level == ' ' && strain != 'p') return;
    Canvas& c = Plat().WindowCanvas();
    const int b = B();
    const bool box = Prefs.VisualBd != 0;
    FontSpec f;
    f.Face = "Tahoma";
    f.Colour = 0x00FFFF;
    struct P {
        int x, y;
    };
    auto draw = [&](const std::string& text, int size, P at) {
        f.Size = size;
        c.SetFont(f);
        c.TextOut(at.x, at.y, text);
    };
    static const int big[3] = {18, 24, 36};
    if (strain == 'p') {
        static const P on[3] = {{0, 0}, {500, 305}, {630, 410}}, off[3] = {{308, 180}, {468, 245}, {630, 340}};
        if (box && b == 0) return;  // nothing in the small layout with the box shown
        draw("P", big[b], box ? on[b] : off[b]);
        return;
    }
    static const P digitOn[3] = {{312, 205}, {500, 305}, {630, 410}}, digitOff[3] = {{305, 180}, {460, 245}, {630, 340}};
    draw(std::string(1, level), big[b], box ? digitOn[b] : digitOff[b]);
    if (strain == ' ') return;
    if (strain == 't') {
        static const int size[3] = {14, 24, 36};
        static const P on[3] = {{326, 209}, {520, 305}, {660, 410}}, off[3] = {{320, 184}, {480, 245}, {660, 340}};
        draw("N", size[b], box ? on[b] : off[b]);
    } else {
        static const int size[3] = {16, 24, 36};
        static const P on[3] = {{326, 208}, {518, 305}, {660, 410}}, off[3] = {{320, 183}, {480, 245}, {660, 340}};
        draw(std::string(1, static_cast<char>(strain - 'a' + 'A')), size[b], box ? on[b] : off[b]);
    }
}

void InvalidEntryFlash()
{
    if (!Prefs.FastPlayF) {
        const RecordedCall* last = LastRecordedCall();
        if (last && last->By == BidLetter) return;
    }
    if (QuitAuctionF || IgnoreNextInput) return;
    bool wrong = HumanBid.Level != ' ';
    if (!wrong) {
        TCallRec first;
        OppFirstBid(first);
        const bool oppBid = IsStrain(first.Strain) || first.Strain == 'p';
        const WideChar by = Auction.Contract.By;
        TCallRec side;
        SideLastCall(side);
        wrong = (!oppBid && !OppPenaltyDoubled() && !OppMadeTakeoutDbl()) || by == PartnerLetter() ||
                by == BidLetter || by == 'Z' || (by == 'D' && !DblRedblSeen && side == Auction.Contract);
    }
    if (!wrong) return;
    if (HintF || TurnMode >= 0) return;
    BadBidEntryF = false;
    MisbidF = false;
    if (Prefs.WarningF) Plat().PlaySoundFile("Dit1.wav");
    else Plat().MessageBeep(0);
    for (int i = 0; i < 2; ++i) {
        WrongEntryText(0xFFFF00);
        Plat().Sleep(1000);
        ClearEntryErrorLine();
        WrongEntryText(0x00FFFF);
        Plat().Sleep(1000);
    }
    ClearEntryErrorLine();
    WrongEntryText(0xFFFF00);
    HumanBid.Level = ' ', HumanBid.Strain = ' ';
}

void TypedBidKey(const InputEvent& ev)
{
    JustStartedF = false;
    BadBidEntryF = false;
    WideChar& level = HumanBid.Level;
    WideChar& strain = HumanBid.Strain;
    const int key = ev.Key;
    int digit = -1;
    bool other = false;
    if (key == vk::Numpad0) {
        if (level == ' ') strain = 'p';
        else strain = 't';
    } else if (IsDigitKey(key, digit) && digit >= 1) {
        if (level == ' ') {
            if (digit <= 7) level = static_cast<WideChar>('0' + digit);
            else InvalidEntryFlash();
        } else if (digit <= 4) {
            static const WideChar bySuit[5] = {' ', 's', 'h', 'd', 'c'};
            strain = bySuit[digit];
        } else if (digit <= 7) {
            InvalidEntryFlash();
        }
        // 8 and 9 after a level are ignored
    } else if (key == 'C' || key == 'D' || key == 'H' || key == 'S') {
        strain = static_cast<WideChar>(key - 'A' + 'a');
    } else if (key == 'T') {
        strain = 't';
    } else {
        other = true;
    }
    if (other) {
        if (level == ' ' && strain != ' ' && strain != 'p' && !HintF) InvalidEntryFlash();
        BadBidEntryF = !HumanDblF;
    }
    if (level == ' ' && IsStrain(strain)) InvalidEntryFlash();
    else EchoPendingCall();
}

void HandleCallKey(const InputEvent& ev)
{
    const bool emptyOrPass = HumanBid.Level == ' ' && (HumanBid.Strain == ' ' || HumanBid.Strain == 'p');
    if (!emptyOrPass) ClearEntryErrorLine();
    if (HumanBid.Strain == ' ') TypedBidKey(ev);
    if (HumanBid.Strain == 'p') {
        EastTurnF = false;
    } else if (HumanBid.Strain != ' ' && !BadBidEntryF) {
        EastTurnF = false;
        StoreSideLastCall(Auction.Contract);
    }
    MisbidF = false;
}

void CheckUserCall()
{
    MisbidF = false;
    Auction.NewLevel = HumanBid.Level;
    Auction.NewStrain = HumanBid.Strain;
    Auction.NewBy = HumanBid.By;
    if (!HumanDblF) {
        const TCallRec& k = Auction.Contract;
        if (MisBidCall.Strain != '0' && Auction.NewLevel <= MisBidCall.Level + 1) MisbidF = true;
        else if (Auction.NewLevel < k.Level || (Auction.NewLevel == k.Level && Auction.NewStrain <= k.Strain) ||
                 (k.Level == '7' && k.Strain == 't'))
            MisbidF = true;
    }
    if (MisbidF) {
        ShowMisbidDialog();
        return;
    }
    MisbidShownF = false;
    MisBidCall.Level = '0', MisBidCall.Strain = '0';
    if (!HumanDblF) Auction.Contract = TCallRec{Auction.NewLevel, Auction.NewStrain, 'S'};
}

void ShowMisbidDialog()
{
    if (HumanDblEnteredF) return;
    MisbidShownF = true;
    if (Prefs.WarningF) Plat().MessageBeep(0);
    if (MisBidCount == 0) {
        Auction.LastBid = Auction.Contract;
        MisBidCall = TCallRec{Auction.NewLevel, Auction.NewStrain, Auction.NewBy};
        MisBidCall.Level = static_cast<WideChar>(Auction.Contract.Level - (Auction.NewStrain > Auction.Contract.Strain ? 2 : 1));
    }
    std::string second;
    switch (MisBidCall.Strain) {
    case 'c': second = "[Clubs]"; break;
    case 'd': second = "[Diamonds]"; break;
    case 'h': second = "[Hearts]"; break;
    case 's': second = "[Spades]"; break;
    case 't': second = "[No-Trump]"; break;
    default: break;
    }
    ChoiceDialog dlg;
    dlg.Id = "MisBid";
    dlg.Caption = "Kestrix";
    dlg.Text = std::string(kMisbidText);
    if (!second.empty()) dlg.Text += "\n" + second + " at the proper level.  Please make your choice now.";
    dlg.Buttons = {"OK"};
    Plat().ShowChoice(dlg);
    // OK: the pending call is blanked and the hint is off.
    HumanBid.Level = ' ', HumanBid.Strain = ' ';
    Plat().SetMenuEnabled("Hint6", false);
    InputEvent del;
    del.Key = vk::Delete;
    Plat().PostInput(del);
}

void ShowIncompleteBidNotice()
{
    ChoiceDialog dlg;
    dlg.Id = "VisBdMemErr";
    dlg.Caption = "Kestrix";
    dlg.Text = kIncompleteBidText;
    dlg.Buttons = {"OK"};
    Plat().ShowChoice(dlg);
    HumanBid.Level = ' ', HumanBid.Strain = ' ';
    PostClearKey();
    IgnoreNextInput = true;
}

} // namespace kestrix
