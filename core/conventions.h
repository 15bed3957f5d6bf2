// The deal's working convention cards and the convention tests.
//
// The user's choices stay in Prefs, exactly as the preferences file holds
// them. At the start of each deal they are copied into ConvCards, and the
// bidding and play rules read and write only that copy: the game's own
// switches (a side switched to Gerber for an ace ask, the Acol notrump
// range by vulnerability) last for the deal and never reach the user's
// preferences.
//
// A convention is asked for by its key name on the card of the side now
// acting (IsConvOn) or of the other side (IsEnemyConvOn). The own card
// (North-South) holds the bytes named as the keys, the opponents' card the
// same names prefixed with Enemy. The rules name a key as a literal, which
// is looked up when the program is compiled: a key that names no convention
// does not compile. A key looked up while the program runs (OwnCardConvOn,
// EnemyCardConvOn) that names none stops the program with a message.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/prefs.h"

namespace kestrix {

extern TPrefsRec ConvCards;

struct ConvKey {
    std::string_view Key;
    std::uint8_t TPrefsRec::*Own;
    std::uint8_t TPrefsRec::*Enemy;
};

#define KX_CONV(name) ConvKey{#name, &TPrefsRec::name, &TPrefsRec::Enemy##name}

// The conventions either card can switch, by key name.
inline constexpr ConvKey kConvKeys[] = {
    KX_CONV(Jacoby2NT),     KX_CONV(RKCF),         KX_CONV(Michaels2HigherF),
    KX_CONV(T12_14),        KX_CONV(T15_17),       KX_CONV(T16_18),
    KX_CONV(BlackWoodF),    KX_CONV(GerberF),      KX_CONV(VelInvMinorR),
    KX_CONV(JTBF),          KX_CONV(MajOnly),      KX_CONV(ModernTkOutResponseF),
    KX_CONV(TwoWeakBidF),   KX_CONV(TwoStrongBidF), KX_CONV(int_OvercallF),
    KX_CONV(weak_OvercallF), KX_CONV(MichaelsCueBF), KX_CONV(NwMinorF),
    KX_CONV(Forcing1NTF),   KX_CONV(DruryF),       KX_CONV(SplinterF),
    KX_CONV(NegDblF),       KX_CONV(SupportDbF),   KX_CONV(LmtRF),
    KX_CONV(HelpSuitGF),    KX_CONV(LebensohlF),   KX_CONV(NaturalF),
    KX_CONV(LandyF),        KX_CONV(RpstraF),      KX_CONV(BeckerF),
    KX_CONV(AstroF),        KX_CONV(BrozelF),      KX_CONV(D_O_N_TF),
    KX_CONV(CappellettiF),  KX_CONV(RevSignF),     KX_CONV(Transf_overF),
    KX_CONV(AmStdF),        KX_CONV(ACOLF),        KX_CONV(BenjF),
    KX_CONV(HerbF),
};

#undef KX_CONV

inline constexpr int kConvKeyCount = static_cast<int>(sizeof(kConvKeys) / sizeof(kConvKeys[0]));

// The table index of a key, or -1.
constexpr int ConvKeyIndex(std::string_view key)
{
    for (int i = 0; i < kConvKeyCount; ++i)
        if (kConvKeys[i].Key == key) return i;
    return -1;
}

// A convention key named by the rules, found in the table when the program
// is compiled: the rules ask hundreds of times a deal, and a test then costs
// no lookup at all.
class ConvName {
public:
    consteval ConvName(const char* key) : index_(ConvKeyIndex(key))
    {
        // Not a constant expression, so an unknown key fails to compile.
        if (index_ < 0) throw "unknown convention key";
    }
    constexpr const ConvKey& Entry() const { return kConvKeys[index_]; }

private:
    int index_;
};

// Copies the user's preferences into the working cards (each deal's start).
void StartDealConventions();

bool IsConvOn(ConvName key);
bool IsEnemyConvOn(ConvName key);
bool OwnCardConvOn(std::string_view key);
bool EnemyCardConvOn(std::string_view key);

// Switches the acting side's slam conventions to Gerber, saving the old
// bytes; RestoreSlamConvs puts back what a switch saved.
void SwitchSideToGerber();
void RestoreSlamConvs();

} // namespace kestrix
