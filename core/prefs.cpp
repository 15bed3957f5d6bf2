#include "core/prefs.h"

#include <cctype>

namespace kestrix {

TPrefsRec Prefs;
std::uint8_t PrefsDirty = 0;

namespace {
const PrefsField kFields[] = {
    {"Chicago", false, &TPrefsRec::Chicago, nullptr, 0},
    {"NY", false, &TPrefsRec::NY, nullptr, 0},
    {"ClickedCdF", false, &TPrefsRec::ClickedCdF, nullptr, 1},
    {"CursorAlertF", false, &TPrefsRec::CursorAlertF, nullptr, 1},
    {"AnimationF", false, &TPrefsRec::AnimationF, nullptr, 1},
    {"DisableRevkF", false, &TPrefsRec::DisableRevkF, nullptr, 0},
    {"ACOLF", false, &TPrefsRec::ACOLF, nullptr, 0},
    {"AmStdF", false, &TPrefsRec::AmStdF, nullptr, 1},
    {"BenjF", false, &TPrefsRec::BenjF, nullptr, 0},
    {"HerbF", false, &TPrefsRec::HerbF, nullptr, 0},
    {"NwMinorF", false, &TPrefsRec::NwMinorF, nullptr, 1},
    {"Jacoby2NT", false, &TPrefsRec::Jacoby2NT, nullptr, 1},
    {"Forcing1NTF", false, &TPrefsRec::Forcing1NTF, nullptr, 1},
    {"RKCF", false, &TPrefsRec::RKCF, nullptr, 1},
    {"DruryF", false, &TPrefsRec::DruryF, nullptr, 1},
    {"SplinterF", false, &TPrefsRec::SplinterF, nullptr, 1},
    {"NegDblF", false, &TPrefsRec::NegDblF, nullptr, 1},
    {"WarningF", false, &TPrefsRec::WarningF, nullptr, 1},
    {"SoundF", false, &TPrefsRec::SoundF, nullptr, 1},
    {"SupportDbF", false, &TPrefsRec::SupportDbF, nullptr, 1},
    {"HelpSuitGF", false, &TPrefsRec::HelpSuitGF, nullptr, 0},
    {"ShowTricksF", false, &TPrefsRec::ShowTricksF, nullptr, 1},
    {"LebensohlF", false, &TPrefsRec::LebensohlF, nullptr, 0},
    {"NaturalF", false, &TPrefsRec::NaturalF, nullptr, 1},
    {"LandyF", false, &TPrefsRec::LandyF, nullptr, 0},
    {"RpstraF", false, &TPrefsRec::RpstraF, nullptr, 0},
    {"BeckerF", false, &TPrefsRec::BeckerF, nullptr, 0},
    {"AstroF", false, &TPrefsRec::AstroF, nullptr, 0},
    {"BrozelF", false, &TPrefsRec::BrozelF, nullptr, 0},
    {"Transf_overF", false, &TPrefsRec::Transf_overF, nullptr, 0},
    {"CappellettiF", false, &TPrefsRec::CappellettiF, nullptr, 0},
    {"D_O_N_TF", false, &TPrefsRec::D_O_N_TF, nullptr, 0},
    {"TwoWeakBidF", false, &TPrefsRec::TwoWeakBidF, nullptr, 1},
    {"TwoStrongBidF", false, &TPrefsRec::TwoStrongBidF, nullptr, 0},
    {"BlackWoodF", false, &TPrefsRec::BlackWoodF, nullptr, 1},
    {"GerberF", false, &TPrefsRec::GerberF, nullptr, 0},
    {"CummulativeWEwins", true, nullptr, &TPrefsRec::CummulativeWEwins, 0},
    {"CummulativeNSwins", true, nullptr, &TPrefsRec::CummulativeNSwins, 0},
    {"Basic", false, &TPrefsRec::Basic, nullptr, 0},
    {"Intm", false, &TPrefsRec::Intm, nullptr, 0},
    {"Advanced", false, &TPrefsRec::Advanced, nullptr, 1},
    {"VelInvMinorR", false, &TPrefsRec::VelInvMinorR, nullptr, 1},
    {"JTBF", false, &TPrefsRec::JTBF, nullptr, 1},
    {"MajOnly", false, &TPrefsRec::MajOnly, nullptr, 1},
    {"ModernTkOutResponseF", false, &TPrefsRec::ModernTkOutResponseF, nullptr, 0},
    {"int_OvercallF", false, &TPrefsRec::int_OvercallF, nullptr, 0},
    {"weak_OvercallF", false, &TPrefsRec::weak_OvercallF, nullptr, 1},
    {"AMichaelsCueBF", false, &TPrefsRec::AMichaelsCueBF, nullptr, 1},
    {"AReverseF", false, &TPrefsRec::AReverseF, nullptr, 1},
    {"AJumpShiftFF", false, &TPrefsRec::AJumpShiftFF, nullptr, 1},
    {"ABlackwF", false, &TPrefsRec::ABlackwF, nullptr, 1},
    {"ACueBF", false, &TPrefsRec::ACueBF, nullptr, 1},
    {"AGerbF", false, &TPrefsRec::AGerbF, nullptr, 1},
    {"ALeadDir", false, &TPrefsRec::ALeadDir, nullptr, 1},
    {"ANgDb", false, &TPrefsRec::ANgDb, nullptr, 1},
    {"AHerbF", false, &TPrefsRec::AHerbF, nullptr, 1},
    {"A4thSuitF", false, &TPrefsRec::A4thSuitF, nullptr, 1},
    {"APreEmpt", false, &TPrefsRec::APreEmpt, nullptr, 1},
    {"ASplintB", false, &TPrefsRec::ASplintB, nullptr, 1},
    {"AStayman", false, &TPrefsRec::AStayman, nullptr, 1},
    {"AUnusual2", false, &TPrefsRec::AUnusual2, nullptr, 1},
    {"ATranfb", false, &TPrefsRec::ATranfb, nullptr, 1},
    {"ATruscott", false, &TPrefsRec::ATruscott, nullptr, 1},
    {"ATwoClubForce", false, &TPrefsRec::ATwoClubForce, nullptr, 1},
    {"AWeak2Op", false, &TPrefsRec::AWeak2Op, nullptr, 1},
    {"ASupportDbF", false, &TPrefsRec::ASupportDbF, nullptr, 1},
    {"AHelpSuitGF", false, &TPrefsRec::AHelpSuitGF, nullptr, 1},
    {"ANwMinorF", false, &TPrefsRec::ANwMinorF, nullptr, 1},
    {"AJacoby2NT", false, &TPrefsRec::AJacoby2NT, nullptr, 1},
    {"AForcing1NT", false, &TPrefsRec::AForcing1NT, nullptr, 1},
    {"ARKC", false, &TPrefsRec::ARKC, nullptr, 1},
    {"ADrury", false, &TPrefsRec::ADrury, nullptr, 1},
    {"AGambl3NT", false, &TPrefsRec::AGambl3NT, nullptr, 1},
    {"LmtRF", false, &TPrefsRec::LmtRF, nullptr, 1},
    {"VisualBd", false, &TPrefsRec::VisualBd, nullptr, 1},
    {"AMaxDbF", false, &TPrefsRec::AMaxDbF, nullptr, 1},
    {"AConsultMF", false, &TPrefsRec::AConsultMF, nullptr, 1},
    {"AIntJumpOvercall", false, &TPrefsRec::AIntJumpOvercall, nullptr, 1},
    {"AWkJumpOvercall", false, &TPrefsRec::AWkJumpOvercall, nullptr, 1},
    {"MichaelsCueBF", false, &TPrefsRec::MichaelsCueBF, nullptr, 1},
    {"Michaels2HigherF", false, &TPrefsRec::Michaels2HigherF, nullptr, 0},
    {"RevSignF", false, &TPrefsRec::RevSignF, nullptr, 0},
    {"T12_14", false, &TPrefsRec::T12_14, nullptr, 0},
    {"T15_17", false, &TPrefsRec::T15_17, nullptr, 1},
    {"T16_18", false, &TPrefsRec::T16_18, nullptr, 0},
    {"FastPlayF", false, &TPrefsRec::FastPlayF, nullptr, 1},
    {"AVelkorIMR", false, &TPrefsRec::AVelkorIMR, nullptr, 1},
    {"AGrandSlam", false, &TPrefsRec::AGrandSlam, nullptr, 1},
    {"A2Over1", false, &TPrefsRec::A2Over1, nullptr, 1},
    {"AJumpB", false, &TPrefsRec::AJumpB, nullptr, 1},
    {"ALmtR", false, &TPrefsRec::ALmtR, nullptr, 1},
    {"QuickBidF", false, &TPrefsRec::QuickBidF, nullptr, 1},
    {"AllVulnNT", false, &TPrefsRec::AllVulnNT, nullptr, 0},
    {"ShowHCP", false, &TPrefsRec::ShowHCP, nullptr, 1},
    {"HaltConvAlertF", false, &TPrefsRec::HaltConvAlertF, nullptr, 0},
    {"EnemyNwMinorF", false, &TPrefsRec::EnemyNwMinorF, nullptr, 1},
    {"EnemyJacoby2NT", false, &TPrefsRec::EnemyJacoby2NT, nullptr, 1},
    {"EnemyForcing1NTF", false, &TPrefsRec::EnemyForcing1NTF, nullptr, 1},
    {"EnemyRKCF", false, &TPrefsRec::EnemyRKCF, nullptr, 1},
    {"EnemyDruryF", false, &TPrefsRec::EnemyDruryF, nullptr, 1},
    {"EnemySplinterF", false, &TPrefsRec::EnemySplinterF, nullptr, 1},
    {"EnemyNegDblF", false, &TPrefsRec::EnemyNegDblF, nullptr, 1},
    {"EnemySupportDbF", false, &TPrefsRec::EnemySupportDbF, nullptr, 1},
    {"EnemyHelpSuitGF", false, &TPrefsRec::EnemyHelpSuitGF, nullptr, 0},
    {"EnemyLebensohlF", false, &TPrefsRec::EnemyLebensohlF, nullptr, 0},
    {"EnemyNaturalF", false, &TPrefsRec::EnemyNaturalF, nullptr, 1},
    {"EnemyLandyF", false, &TPrefsRec::EnemyLandyF, nullptr, 0},
    {"EnemyRpstraF", false, &TPrefsRec::EnemyRpstraF, nullptr, 0},
    {"EnemyBeckerF", false, &TPrefsRec::EnemyBeckerF, nullptr, 0},
    {"EnemyAstroF", false, &TPrefsRec::EnemyAstroF, nullptr, 0},
    {"EnemyBrozelF", false, &TPrefsRec::EnemyBrozelF, nullptr, 0},
    {"EnemyTransf_overF", false, &TPrefsRec::EnemyTransf_overF, nullptr, 0},
    {"EnemyCappellettiF", false, &TPrefsRec::EnemyCappellettiF, nullptr, 0},
    {"EnemyD_O_N_TF", false, &TPrefsRec::EnemyD_O_N_TF, nullptr, 0},
    {"EnemyTwoWeakBidF", false, &TPrefsRec::EnemyTwoWeakBidF, nullptr, 1},
    {"EnemyTwoStrongBidF", false, &TPrefsRec::EnemyTwoStrongBidF, nullptr, 0},
    {"EnemyBlackWoodF", false, &TPrefsRec::EnemyBlackWoodF, nullptr, 1},
    {"EnemyGerberF", false, &TPrefsRec::EnemyGerberF, nullptr, 0},
    {"EnemyVelInvMinorR", false, &TPrefsRec::EnemyVelInvMinorR, nullptr, 1},
    {"EnemyJTBF", false, &TPrefsRec::EnemyJTBF, nullptr, 1},
    {"EnemyMajOnly", false, &TPrefsRec::EnemyMajOnly, nullptr, 1},
    {"EnemyModernTkOutResponseF", false, &TPrefsRec::EnemyModernTkOutResponseF, nullptr, 0},
    {"Enemyint_OvercallF", false, &TPrefsRec::Enemyint_OvercallF, nullptr, 0},
    {"Enemyweak_OvercallF", false, &TPrefsRec::Enemyweak_OvercallF, nullptr, 1},
    {"EnemyLmtRF", false, &TPrefsRec::EnemyLmtRF, nullptr, 1},
    {"EnemyMichaelsCueBF", false, &TPrefsRec::EnemyMichaelsCueBF, nullptr, 1},
    {"EnemyMichaels2HigherF", false, &TPrefsRec::EnemyMichaels2HigherF, nullptr, 0},
    {"EnemyRevSignF", false, &TPrefsRec::EnemyRevSignF, nullptr, 0},
    {"EnemyT12_14", false, &TPrefsRec::EnemyT12_14, nullptr, 0},
    {"EnemyT15_17", false, &TPrefsRec::EnemyT15_17, nullptr, 1},
    {"EnemyT16_18", false, &TPrefsRec::EnemyT16_18, nullptr, 0},
    {"EnemyACOLF", false, &TPrefsRec::EnemyACOLF, nullptr, 0},
    {"EnemyAmStdF", false, &TPrefsRec::EnemyAmStdF, nullptr, 1},
    {"EnemyBenjF", false, &TPrefsRec::EnemyBenjF, nullptr, 0},
    {"EnemyHerbF", false, &TPrefsRec::EnemyHerbF, nullptr, 0},
    {"EnemyAllVulnNT", false, &TPrefsRec::EnemyAllVulnNT, nullptr, 0},
    {"DPI", false, &TPrefsRec::DPI, nullptr, 0},
};

bool SameKey(const char* a, const std::string& b)
{
    std::size_t i = 0;
    for (; a[i] && i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return a[i] == 0 && i == b.size();
}
} // namespace

const PrefsField* PrefsFields(std::size_t& count)
{
    count = sizeof(kFields) / sizeof(kFields[0]);
    return kFields;
}

const PrefsField* FindPrefsField(const std::string& key)
{
    for (const auto& f : kFields)
        if (SameKey(f.Key, key)) return &f;
    return nullptr;
}

} // namespace kestrix
