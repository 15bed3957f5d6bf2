#include "flow/start_play.h"
#include "ui/trick_review.h"
#include "flow/card_commit.h"
#include "ui/back_buffer.h"

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "ui/prompts.h"
#include "flow/resets.h"
#include "core/seats.h"
#include "flow/bid_alerts.h"
#include "flow/declarer.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/opening_lead_turn.h"
#include "play/predicates/play_analyses.h"
#include "ui/play_markers.h"
#include "play/predicates/played_cards.h"
#include "flow/trick_loop.h"
#include "flow/undo.h"
#include "flow/user_card_turn.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/start_of_play.h"
#include "platform/platform.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "ui/play_drawing.h"
#include "ui/table_layout.h"

namespace kestrix {

bool PlayStartedF = false;
Rect TopHandRgn, BottomHandRgn, TrickAreaRgn, PenaltyCardRgn;

void CreatePlayRegions()
{
    switch (LayoutBand()) {
    case Band::Small:
        TopHandRgn = {167, 0, 505, 239};
        BottomHandRgn = {169, 396, 475, 580};
        TrickAreaRgn = {270, 200, 460, 435};
        PenaltyCardRgn = {100, 1, 158, 94};
        break;
    case Band::Medium:
        TopHandRgn = {190, 0, 780, 499};
        BottomHandRgn = {260, 490, 759, 748};
        TrickAreaRgn = {300, 499, 640, 650};
        PenaltyCardRgn = {140, 1, 230, 150};
        break;
    default:
        TopHandRgn = {300, 0, 1001, 607};
        BottomHandRgn = {295, 670, 900, 948};
        TrickAreaRgn = {300, 499, 640, 650};
        PenaltyCardRgn = {933, 746, 1055, 936};
        break;
    }
}

std::string StrainText()
{
    switch (Auction.Contract.Strain) {
    case 's': return "S";
    case 'h': return "H";
    case 'd': return "D";
    case 'c': return "C";
    default: return "NT";
    }
}

void ShowContractBox()
{
    Canvas& c = Plat().BackBuffer();
    Band b = LayoutBand();
    FontSpec f;
    f.Face = "Arial";
    f.Bold = true;
    f.Underline = true;
    f.Size = b == Band::Small ? 10 : b == Band::Medium ? 12 : 16;
    c.SetFont(f);
    c.SetBrushClear(true);
    c.TextOut(b == Band::Small ? 10 : b == Band::Medium ? 20 : 25, b == Band::Medium ? 20 : 10, "Contract");
    f.Underline = false;
    f.Size = b == Band::Small ? 14 : b == Band::Medium ? 18 : 24;
    c.SetFont(f);
    int x = b == Band::Small ? 30 : 50, y = b == Band::Small ? 29 : 40;
    // Appended, not added: GCC 12 at -O3 reports a false overlap
    // (-Wrestrict) for a one-character string plus another.
    std::string text(1, Auction.Contract.Level);
    text += StrainText();
    c.TextOut(x, y, text);
    if (Auction.DblFactor >= 2) {
        f.Colour = 0x0000FF;
        f.Size = b == Band::Small ? 10 : b == Band::Medium ? 12 : 14;
        c.SetFont(f);
        c.TextOut(x + c.TextWidth(text), y, Auction.DblFactor == 4 ? "_RDb" : "_Db");
    }
    c.SetBrushClear(false);
}

void DrawHandCards(Canvas& buffer)
{
    if (CurSeat < 1 || CurSeat > 4) return;
    CursorScope keep(CurSuit, CurCardIdx);
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13 && Hands[CurSeat][s][k].Rank != 0; ++k) {
            CurSuit = s;
            CurCardIdx = k;
            SetCardRect();
            DrawCardFace(buffer);
        }
    CardDrawCount = 1;
}

void RedrawSouthHand()
{
    CardRedrawF = false;
    RestoreSouthHand();
    DrawHandCards(Plat().BackBuffer());
}

void ShowNorthAsDummy()
{
    RestoreNorthHand();
    RedrawDummyHand(CardDrawCount);
    CardDrawCount = 1;
}

void ShowSouthAsDummy()
{
    RestoreSouthHand();
    RedrawDummyHand(CardDrawCount);
    CardDrawCount = 1;
}

void RedrawPlayHands()
{
    CursorScope keep(CurSeat);
    for (i32 seat = 1; seat <= 4; ++seat) {
        if (seat == DummySeat()) continue;
        bool own = (DummyLetter == 'S') ? seat == 1 : seat == 3;
        CurSeat = seat;
        if (own) DrawHandCards(Plat().BackBuffer());
        else {
            DrawBacksFlag = true;
            DrawFaceDownHand();
        }
    }
}

void ResetPlayForDeal()
{
    ClearPlayStateMemory();
    ClearPlayRuleMemory();
    ClearPlayMemory();
    ClearPointsShown();
    ShowedOut = {};
    LeadCdRanks = {};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    FourHonourSuits = {};
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarksEW = TLongSuitMarkRec{};
    FirstPlays = {};
    PenaltyCard = TCardRec{};
    OpeningLd = TOpeningLdRec{};
    ShortSuitHeldLen = 0;
    ShortSuitMarks = {};
    RuffPlanSuit = 0;
    LongSuitNT = 0;
    SideSuitMarks = {};
    StartHonourSuits = {};
    NTSlamSuitMarks = {};
    BidSuits = {};
    HonourCountdown = {};
    StartLongSuits = {};
    ClaimedF = false;
    ClearPlayedCards();
    ClearCurrentTrick();
    ClearTrickSnapshots();
}

// ---- Trick 1 ----

static bool Left() { return QuitAuctionF || QuitDealF; }

// The prompt before a user's card of trick 1.
static void SelectPrompt() { ShowSelectCardPrompt(); }

// A computer card of trick 1, with the marks the rules read noted first.
static void Trick1Computer(i32 seat, i32 pos)
{
    PrepareSeatTurn(seat);
    MarkGuardedHonours();
    StartHonourCountdowns();
    MarkStartLongSuits();
    MarkHonourSequenceSuits();
    Plat().SetMenuEnabled("Hint6", false);
    TrickPos = pos;
    if (seat != DummySeat()) CompCdPending = true;
    PlayComputerCard(pos);
    MarkSeatToPlay();
    RepaintFromBackBuffer();
}

static void Trick1User(i32 seat, i32 pos, bool top)
{
    if (seat == 1) SetNorthTurn();
    else SetSouthTurn();
    LoadHandBySuit();
    CountSuitLengths();
    TrickPos = pos;
    Plat().SetMenuEnabled("Hint6", true);
    if (top) TopHandCardWait();
    else BottomHandCardWait();
    Plat().SetMenuEnabled("Hint6", false);
}

// After a card of trick 1: the card must be there, and its seat has played one.
static bool Trick1CardDone(i32 seat, i32 pos)
{
    if (Left() || RestartPlay) return false;
    if (CurrentTrick[pos].Rank == 0 || CurrentTrick[pos].Seat != seat) {
        ++MissingCardErrors;
        ShowUltimatumForm();
        QuitDealF = QuitAuctionF = true;
        return false;
    }
    if (IsSeat(seat)) CardsPlayedBy(seat) = 1;
    return true;
}

// The wait of trick 1: only with fast play off unless always.
static void Trick1Wait(bool always) { PlayWait(always); }

static void DummyExposed()
{
    CursorScope keep(CurSeat);
    CurSeat = DummySeat();
    CountSeatSuits(false);
    MarkDummyVoids();
}

// Plays trick 1 in the choreography of the declarer; false when the deal was
// left (or an undo took the play back to the trick loop).
static bool PlayTrickOne()
{
    const i32 d = Auction.DeclarerSeat;
    const i32 leader = d % 4 + 1;
    ClearCurrentTrick();
    // The opening leader leads trick 1 again should an undo take it back.
    LeadCard = TCardRec{};
    LeadCard.Seat = leader;
    WinningCard = TCardRec{};
    TakeTrickSnapshot();
    auto step = [&](i32 pos, bool computer, bool top, bool waitBefore, bool waitAfter, bool always) {
        const i32 seat = (leader + pos - 2) % 4 + 1;
        if (waitBefore) {
            Trick1Wait(false);
            if (Left()) return false;
        }
        if (computer) Trick1Computer(seat, pos);
        else {
            SelectPrompt();
            Trick1User(seat, pos, top);
        }
        if (!Trick1CardDone(seat, pos)) return false;
        if (pos == 1) DummyExposed();
        // The dummy goes face up once the lead is on the table (South's
        // declarer row shows North by its own step).
        if (pos == 1 && d != 3 && d != 4) {
            EraseDummyArea();
            RedrawDummyHand(CardDrawCount);
            CardDrawCount = 1;
            RepaintFromBackBuffer();
        }
        if (seat == DummySeat() && computer) {
            EraseDummyArea();
            RedrawDummyHand(CardDrawCount);
            CardDrawCount = 1;
        }
        if (waitAfter) {
            Trick1Wait(always);
            if (Left()) return false;
        }
        return true;
    };
    switch (d) {
    case 1:  // East leads; South (dummy, top) and North are the user's.
        if (!step(1, true, false, false, false, false)) return false;
        if (!step(2, false, true, false, false, false)) return false;
        if (!step(3, true, false, false, true, false)) return false;
        if (!step(4, false, false, false, false, false)) return false;
        break;
    case 2:  // South leads for the user.
        if (!step(1, false, false, false, false, false)) return false;
        OpeningLd.Rank = CurrentTrick[1].Rank;
        OpeningLd.Suit = CurrentTrick[1].Suit;
        OpeningLd.Leader = BidLetter;
        if (!step(2, true, false, true, true, false)) return false;
        if (!step(3, true, false, false, true, false)) return false;
        if (!step(4, true, false, false, false, false)) return false;
        break;
    case 3:  // West leads; North (dummy, top) and South are the user's.
        if (!step(1, true, false, false, false, false)) return false;
        ShowNorthAsDummy();
        if (!step(2, false, true, false, false, false)) return false;
        if (!step(3, true, false, false, true, false)) return false;
        if (!step(4, false, false, false, false, false)) return false;
        return true;
    case 4:  // North leads; East is the dummy, shown before the lead.
        RedrawDummyHand(CardDrawCount);
        CardDrawCount = 1;
        if (!step(1, true, false, false, true, false)) return false;
        if (!step(2, true, false, false, false, false)) return false;
        if (!step(3, false, false, false, false, false)) return false;
        if (!step(4, true, false, false, false, false)) return false;
        break;
    default: return false;
    }
    Rect r;
    ClearMidPrompt(false, r);
    ShowContinuePrompt(true);
    MarkNextLeader();
    PlayWait(true);
    return !Left();
}

// The declaring side's analyses before trick 1.
static void StartOfPlayAnalyses()
{
    const i32 d = Auction.DeclarerSeat;
    const i32 dummy = DummySeat();
    // The dummy's shape and points.
    CurSeat = dummy;
    CountSeatSuits(true);
    {
        CursorScope keep(EvalSeat);
        EvalSeat = dummy;
        LoadHandBySuit();
        DummyShape.HCP = DealtHandHCP();
    }
    // The declaring side's combined lengths.
    PrepareSeatTurn(d);
    ComputeCombinedSuitLens();
    SideTrumpLen = DealState.TrumpSuit >= 1 ? CombinedLens[DealState.TrumpSuit] : 0;
    // The trick estimate counts declarer's hand beside the dummy's, so it
    // runs for the declarer even when South declares (North is the dummy
    // then, and counting it twice would double its trumps).
    PrepareSeatTurn(d);
    CountDummySuits();
    EstimateSideTricks();
    // The declaring side's marks.
    PrepareSeatTurn((d == 1 || d == 3) ? 1 : d);
    CountDummySuits();
    NoteShortSuitsForRuff();
    MarkEstablishableSuits();
    MarkFourHonourSuits();
    LongSuitNT = LongestCountedFitSuit();
    MarkTenaceSuits();
    MarkHonourPatterns();
}

void StartPlay()
{
    Plat().SetMenuEnabled("LeadCd", true);
    // The deal's start greys Claim out with the other commands of the play;
    // it is offered again once the play begins (Ctrl+K claims in the auction
    // too, once there is a contract).
    Plat().SetMenuEnabled("Claim4", true);
    RestartPlay = false;
    CompCdPending = false;
    ResetPlayForDeal();
    ClearAllTricks();
    if (TrickReviewShown()) ShowTrickReview();
    if (!Prefs.HaltConvAlertF) ShowBidAlertsForm();
    // The auction is over: its prompt to bid goes before the pause that
    // shows the final auction.
    ClearContinuePrompt();
    RepaintFromBackBuffer();
    PlayStartWait = false;
    if (Prefs.FastPlayF) {
        Plat().SetCursorShape(CursorShape::Wait);
        Plat().Sleep(2000);
    }
    if (QuitDealF) LoadWallpaper();
    PlayStartedF = false;
    bool passedOut = !ReplayCardsF && DealState.PassCountN == 1 && DealState.PassCountE == 1 &&
                     DealState.PassCountS == 1 && DealState.PassCountW == 1 &&
                     !(Auction.Contract.Level >= '3' && Auction.Contract.By == 'D');
    bool play = !passedOut;
    if (passedOut && Prefs.WarningF) Plat().MessageBeep(0);
    if (play) {
        CreatePlayRegions();
        ClearPlayCounts();
        if (!ReplayCardsF) {
            ScoreSide = BidSeat;
            DecideDeclarer();
        }
        if (Auction.DeclarerSeat < 1 || Auction.DeclarerSeat > 4) play = false;
    }
    if (play) {
        SuitContract = Auction.Contract.Strain != 't';
        Plat().SetCursorShape(CursorShape::Arrow);
        if (Auction.DeclarerSeat == 1) {
            LoadWallpaper();
            DummyLetter = 'S';
            if (!ReplayCardsF) {
                Canvas& c = Plat().BackBuffer();
                FontSpec f;
                f.Face = "Arial";
                f.Underline = true;
                f.Colour = 0x00FFFF;
                f.Size = LayoutBand() == Band::Small ? 14 : LayoutBand() == Band::Medium ? 18 : 24;
                c.SetFont(f);
                c.SetBrushClear(true);
                int y = 200;
                for (const char* line : {"South will be the Dummy at the top of your screen.", "The Declarer is North.",
                                         "Press Left Mouse Button or Enter Key to continue.", "Good luck, partner!"}) {
                    c.TextOut(150, y, line);
                    y += c.TextHeight(line) + 10;
                }
                c.SetBrushClear(false);
                Plat().SetMenuEnabled("Hint6", false);
                Plat().SetMenuEnabled("ReplayCards4", false);
                InputErrCount = 0;
                PlayStartWait = true;
                PlayWait(true);
                PlayStartWait = false;
                if (Left()) return;
            }
        }
        ReplayCardsF = false;
        LoadWallpaper();
        ShowContractBox();
        CountDummySuits();
        DrawVulnerability(false);
        DeclCardPlayedF = false;
        if (!Prefs.FastPlayF) TurnMode = 0;
        if (DummyLetter == 'N') DrawSeatLabels(4);
        else if (DummyLetter == 'E' || DummyLetter == 'W') DrawSeatLabels(9);
        // The hands back from the deal, drawn.
        RestoreNorthHand();
        RestoreEastHand();
        RestoreSouthHand();
        RestoreWestHand();
        RedrawPlayHands();
        StartOfPlayAnalyses();
        bool trickOne = PlayTrickOne();
        Plat().SetMenuEnabled("TkPrt", true);
        if (RestartPlay && !Left()) {
            // An undo during trick 1 took the play back: the loop plays on.
            PlayStartedF = true;
            RunTrickLoop();
            return;
        }
        if (!trickOne) return;
        PlayStartedF = true;
        PlayTricks();
        return;
    }
    Plat().SetMenuEnabled("TkPrt", true);
}

} // namespace kestrix
