// The conditional terms of the stat totals, bonus groups, element bonuses and reaction bonuses:
// when each counts and what it adds. r is the weapon refinement.

#include "engine/stat_terms.h"

#include <optional>
#include <string_view>

#include "engine/character_info.h"
#include "engine/steps.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

double valueOf(const StatTerm& term, const MyHomePageState& s) {
    if (!term.counts(s)) {
        return 0.0;
    }
    if (term.base != nullptr) {
        return percentOf(static_cast<double>(s.*term.base), term.percent(s));
    }
    return term.amount(s);
}

int64_t valueOf(const WholeTerm& term, const MyHomePageState& s) {
    return term.counts(s) ? term.amount(s) : 0;
}

namespace {

using S = MyHomePageState;

double real(int64_t v) {
    return static_cast<double>(v);
}

bool always(const S&) {
    return true;
}

bool weaponIs(const S& s, std::string_view key) {
    return s.weapon == key;
}

bool characterIs(const S& s, std::string_view key) {
    return s.currentcharacter == key;
}

// A party member's ATK buff: its base ATK x the table's percent / 100; a level outside the
// table (only a build file can bring one) adds nothing.
double partyAtk(int64_t memberBasicAtk, std::optional<double> percent) {
    if (!percent) {
        return 0.0;
    }
    return static_cast<double>(memberBasicAtk) * *percent / 100.0;
}

// E: min((allER - 100) x (7r + 21) / 100, 10r + 70); the cap also stands when the share is
// not a number.
double timelessDreamPercent(const S& s) {
    const auto r = s.weaponref;
    const double cap = real(10 * r + 70);
    const double share = (s.allER - 100.0) * real(7 * r + 21) / 100.0;
    return share < cap ? share : cap;
}

// G and V: (r + 3) x stacks, doubled while the weapon's shield is up.
double goldenMajestyPercent(const S& s, int64_t stacks, bool shielded) {
    return real(s.weaponref + 3) * real(stacks) * (shielded ? 2.0 : 1.0);
}

double goldenMajestyAtk(const S& s, int64_t stacks, bool shielded) {
    return percentOf(real(s.basicatk), real(s.weaponref + 3)) * real(stacks) *
           (shielded ? 2.0 : 1.0);
}

// P: 12r + 36 at four stacks, else (7.5 + 2.5r) x stacks.
double polarStarPercent(const S& s) {
    const auto r = s.weaponref;
    if (s.polarstarstacks == 4) {
        return real(12 * r + 36);
    }
    return (7.5 + 2.5 * real(r)) * real(s.polarstarstacks);
}

// Thundering Pulse stacks: 3r + 9 at one stack, 6r + 18 at two, 10r + 30 otherwise.
int64_t thunderingPulseStackBonus(const S& s) {
    const auto r = s.weaponref;
    if (s.thunderingpulsestacks == 1) {
        return 3 * r + 9;
    }
    if (s.thunderingpulsestacks == 2) {
        return 6 * r + 18;
    }
    return 10 * r + 30;
}

bool xiaoBurst(const S& s) {
    return characterIs(s, "xiao") && s.xiaoqOn;
}

// Tsuba 4-piece: allER / 4, or 75 when that is at least 75.
double tsuba(const S& s) {
    const double share = s.allER / 4.0;
    return share >= 75.0 ? 75.0 : share;
}

// Mistsplitter's Emblem for `element`: 2r + 6 at one stack, 4r + 12 at two, 7r + 21 otherwise.
bool emblemCounts(const S& s, std::string_view element) {
    return s.mistsplitterstackOn && currentElement(s) == element;
}

int64_t emblemAmount(const S& s) {
    const auto r = s.weaponref;
    if (s.mistsplitterstacks == 1) {
        return 2 * r + 6;
    }
    if (s.mistsplitterstacks == 2) {
        return 4 * r + 12;
    }
    return 7 * r + 21;
}

} // namespace

// clang-format off
const WholeTerm tsubaEnergyRecharge{[](const S& s) { return s.tsuba2On; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm engulfingEnergyRecharge{[](const S& s) { return s.engulfingerOn; }, [](const S& s) -> int64_t { return 5 * s.weaponref + 25; }};

const StatTerm jadeCutterHp{.counts = [](const S& s) { return s.jadecutterOn; }, .percent = [](const S& s) { return real(5 * s.weaponref + 15); }, .base = &S::lvlhp};
const StatTerm tenacityHp{.counts = [](const S& s) { return s.tenacity2On; }, .percent = [](const S&) { return 20.0; }, .base = &S::lvlhp};
const StatTerm homaHp{.counts = [](const S& s) { return weaponIs(s, weapon_key::homa); }, .percent = [](const S& s) { return real(5 * s.weaponref + 15); }, .base = &S::lvlhp};

const StatTerm deathmatchDef{.counts = [](const S& s) { return s.deathmatchmultiOn; }, .percent = [](const S& s) { return real(4 * s.weaponref + 12); }, .base = &S::lvldef};
const StatTerm redhornDef{.counts = [](const S& s) { return weaponIs(s, weapon_key::redhorn); }, .percent = [](const S& s) { return real(7 * s.weaponref + 21); }, .base = &S::lvldef};
const StatTerm huskDef{.counts = [](const S& s) { return s.husk2On; }, .percent = [](const S&) { return 30.0; }, .base = &S::lvldef};
const StatTerm huskStacksDef{.counts = [](const S& s) { return s.husk4On; }, .percent = [](const S& s) { return real(6 * s.huskstacks); }, .base = &S::lvldef};
const StatTerm grimheartDef{.counts = [](const S& s) { return s.eulagrimheart2On; }, .percent = [](const S& s) { return real(30 * s.eulagrimheartstacks); }, .base = &S::lvldef};
const StatTerm gorouSkillDef{.counts = [](const S& s) { return s.goroue1On; }, .amount = [](const S& s) { return real(entry(s.gorouedefmap, s.gorouelv).value_or(0)); }};
const StatTerm gorouTalentDef{.counts = [](const S& s) { return s.goroutalentOn; }, .percent = [](const S&) { return 25.0; }, .base = &S::lvldef};

const StatTerm prototypeCrescentAtk{.counts = [](const S& s) { return s.prototypecrescentOn; }, .percent = [](const S& s) { return real(9 * s.weaponref + 27); }, .base = &S::basicatk};
const StatTerm deathmatchMultiAtk{.counts = [](const S& s) { return s.deathmatchmultiOn; }, .percent = [](const S& s) { return real(4 * s.weaponref + 12); }, .base = &S::basicatk};
const StatTerm deathmatchSingleAtk{.counts = [](const S& s) { return s.deathmatchsingleOn; }, .percent = [](const S& s) { return real(6 * s.weaponref + 18); }, .base = &S::basicatk};
const StatTerm pyroResonanceAtk{.counts = [](const S& s) { return s.pyro2On; }, .percent = [](const S&) { return 25.0; }, .base = &S::basicatk};
const StatTerm gladiatorAtk{.counts = [](const S& s) { return s.gladiator2On; }, .percent = [](const S&) { return 18.0; }, .base = &S::basicatk};
const StatTerm reminiscenceAtk{.counts = [](const S& s) { return s.reminiscenceofshime2On; }, .percent = [](const S&) { return 18.0; }, .base = &S::basicatk};
const StatTerm royalAtk{.counts = [](const S& s) { return s.royal4On; }, .percent = [](const S&) { return 20.0; }, .base = &S::basicatk};
const StatTerm dragonSlayersAtk{.counts = [](const S& s) { return s.dragonslayerOn; }, .percent = [](const S&) { return 48.0; }, .base = &S::basicatk};
const StatTerm bennettAtk{.counts = [](const S& s) { return s.bennetqOn; }, .amount = [](const S& s) { return partyAtk(s.bennetbasicatk, entry(s.bennetqatkmap, s.bennetqlv)); }};
const StatTerm kujoAtk{.counts = [](const S& s) { return s.kujoeOn; }, .amount = [](const S& s) { return partyAtk(s.kujobasicatk, entry(s.kujoeatkmap, s.kujoelv)); }};
const StatTerm manualFlatAtk{.counts = [](const S& s) { return s.manualatkOn; }, .amount = [](const S& s) { return real(s.manualatk); }};
const StatTerm manualPercentAtk{.counts = [](const S& s) { return s.manualatkpercentOn; }, .percent = [](const S& s) { return real(s.manualatkpercent); }, .base = &S::basicatk};
const StatTerm blackcliffAtk{.counts = [](const S& s) { return s.blackcliffOn; }, .percent = [](const S& s) { return real((3 * s.weaponref + 9) * s.blackcliffstacks); }, .amount = [](const S& s) { return percentOf(real(s.basicatk), real(3 * s.weaponref + 9)) * real(s.blackcliffstacks); }};
const StatTerm pjwsAtk{.counts = [](const S& s) { return s.pjwsstackOn; }, .percent = [](const S& s) { return 2.5 + 0.7 * real(s.weaponref); }, .amount = [](const S& s) { return percentOf(real(s.basicatk), 2.5 + 0.7 * real(s.weaponref)) * real(s.pjwsstacks); }};
const StatTerm thunderingPulseAtk{.counts = [](const S& s) { return s.thunderingpulseOn; }, .percent = [](const S& s) { return real(5 * s.weaponref + 15); }, .base = &S::basicatk};
const StatTerm jadeCutterAtk{.counts = [](const S& s) { return s.jadecutterOn; }, .amount = [](const S& s) { return s.allHP * (0.9 + 0.3 * real(s.weaponref)) / 100.0; }};
const StatTerm homaAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::homa); }, .amount = [](const S& s) { return s.allHP * (0.6 + 0.2 * real(s.weaponref)) / 100.0; }};
const StatTerm homaLowHpAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::homa) && s.lowhpOn; }, .amount = [](const S& s) { return s.allHP * (0.8 + 0.2 * real(s.weaponref)) / 100.0; }};
const StatTerm widsithAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::widsith) && s.widsithsong == 1; }, .percent = [](const S& s) { return real(15 * s.weaponref + 45); }, .base = &S::basicatk};
// No cap on the share of HP.
const StatTerm paramitaAtk{.counts = [](const S& s) { return characterIs(s, "hutao") && s.hutaoeOn; }, .amount = [](const S& s) { const auto percent = talentValue(s.hutaotalents, "paramita atk increase", s.eskilllv); return percent ? s.allHP * *percent / 100.0 : 0.0; }};
const StatTerm engulfingAtk{.counts = [](const S& s) { return s.engulfingatkOn; }, .percent = timelessDreamPercent, .amount = [](const S& s) { return real(s.basicatk) / 100.0 * timelessDreamPercent(s); }};
const StatTerm brokenPinesAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::brokenpines); }, .percent = [](const S& s) { return real(4 * s.weaponref + 12); }, .base = &S::basicatk};
const StatTerm brokenPinesSecondAtk{.counts = [](const S& s) { return s.brokenpinesOn; }, .percent = [](const S& s) { return real(5 * s.weaponref + 15); }, .base = &S::basicatk};
const StatTerm paleAtk{.counts = [](const S& s) { return s.pale4On; }, .percent = [](const S& s) { return real(9 * s.palestacks); }, .base = &S::basicatk};
const StatTerm wolfAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::wolf); }, .percent = [](const S& s) { return real(5 * s.weaponref + 15); }, .base = &S::basicatk};
const StatTerm wolfSecondAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::wolf) && s.wolfOn; }, .percent = [](const S& s) { return real(10 * s.weaponref + 30); }, .base = &S::basicatk};
const StatTerm unforgedAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::unforged) || weaponIs(s, weapon_key::memoryofdust); }, .percent = [](const S& s) { return goldenMajestyPercent(s, s.unforgedstacks, s.unforgedshieldOn); }, .amount = [](const S& s) { return goldenMajestyAtk(s, s.unforgedstacks, s.unforgedshieldOn); }};
const StatTerm vortexAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::vortex); }, .percent = [](const S& s) { return goldenMajestyPercent(s, s.vortexstacks, s.vortexshieldOn); }, .amount = [](const S& s) { return goldenMajestyAtk(s, s.vortexstacks, s.vortexshieldOn); }};
const StatTerm polarStarAtk{.counts = [](const S& s) { return weaponIs(s, weapon_key::polarstar); }, .percent = polarStarPercent, .base = &S::basicatk};
const StatTerm ittoBurstAtk{.counts = [](const S& s) { return characterIs(s, "itto") && s.ittoqOn; }, .amount = [](const S& s) { return s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0; }};

const WholeTerm troupeEm{[](const S& s) { return s.troupe2On; }, [](const S&) -> int64_t { return 80; }};
const WholeTerm widsithEm{[](const S& s) { return weaponIs(s, weapon_key::widsith) && s.widsithsong == 3; }, [](const S& s) -> int64_t { return 60 * s.weaponref + 180; }};
const WholeTerm manualEm{[](const S& s) { return s.manualEMOn; }, [](const S& s) { return s.manualEM; }};

const WholeTerm undividedHeartCritRate{[](const S& s) { return characterIs(s, "ganyu") && s.ganyuundividedheartOn; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm skywardBladeCritRate{[](const S& s) { return s.skywardbladeOn; }, [](const S& s) -> int64_t { return s.weaponref + 3; }};
const WholeTerm skywardSpineCritRate{[](const S& s) { return s.skywardspineOn; }, [](const S& s) -> int64_t { return 2 * s.weaponref + 6; }};
const WholeTerm blizzardCritRate{[](const S& s) { return s.blizzard4On; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm blizzardFrozenCritRate{[](const S& s) { return s.blizzard4frozenOn; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm cryoResonanceCritRate{[](const S& s) { return s.cryo2On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm manualCritRate{[](const S& s) { return s.manualCRpercentOn; }, [](const S& s) { return s.manualCRpercent; }};
const WholeTerm hutaoC6CritRate{[](const S& s) { return s.hutaoc6On; }, [](const S&) -> int64_t { return 100; }};
const StatTerm catchBurstCritRate{.counts = [](const S& s) { return weaponIs(s, weapon_key::theCatch); }, .amount = [](const S& s) { return 4.5 + 1.5 * real(s.weaponref); }};
const WholeTerm echoingBalladCritDamage{[](const S& s) { return s.skywardharpOn; }, [](const S& s) -> int64_t { return 5 * s.weaponref + 15; }};
const WholeTerm manualCritDamage{[](const S& s) { return s.manualCDpercentOn; }, [](const S& s) { return s.manualCDpercent; }};

const WholeTerm bolideShield{[](const S& s) { return s.bolide2On; }, [](const S&) -> int64_t { return 35; }};
const WholeTerm tenacityShield{[](const S& s) { return s.tenacity4On; }, [](const S&) -> int64_t { return 30; }};
const WholeTerm vortexShield{[](const S& s) { return weaponIs(s, weapon_key::vortex); }, [](const S& s) -> int64_t { return 5 * s.weaponref + 15; }};
const WholeTerm resonantWavesShield{[](const S& s) { return characterIs(s, "zhongli") && s.zhonglieOn; }, [](const S& s) -> int64_t { return 5 * s.zhongliresonantstacks; }};

const WholeTerm amosDamage{[](const S& s) { return s.amosOn; }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const WholeTerm amosStacksDamage{[](const S& s) { return s.amosstackOn; }, [](const S& s) -> int64_t { return (2 * s.weaponref + 6) * s.amosstacks; }};
const WholeTerm thunderingPulseNormal{[](const S& s) { return s.thunderingpulsestackOn; }, thunderingPulseStackBonus};
const WholeTerm rustNormal{[](const S& s) { return s.rustOn; }, [](const S& s) -> int64_t { return 10 * s.weaponref + 30; }};
const WholeTerm rustCharged{[](const S& s) { return s.rustOn; }, [](const S&) -> int64_t { return -10; }};
const WholeTerm reminiscenceDamage{[](const S& s) { return s.reminiscenceofshime4On; }, [](const S&) -> int64_t { return 50; }};
const WholeTerm amatsumiDamage{[](const S& s) { return s.ayakaamatsumiOn; }, [](const S&) -> int64_t { return 30; }};
// Not for bow and catalyst users.
const WholeTerm gladiatorNormal{[](const S& s) { const std::string_view wtype = currentWeaponType(s); return s.gladiator4On && wtype != weapon_type::bow && wtype != weapon_type::catalyst; }, [](const S&) -> int64_t { return 35; }};
const WholeTerm blackSwordDamage{[](const S& s) { return s.theblackswordOn; }, [](const S& s) -> int64_t { return 5 * s.weaponref + 15; }};
const WholeTerm shenheHoldDamage{[](const S& s) { return s.shenheeholdOn; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm yunjinNormal{[](const S& s) { return s.yunjinc2On; }, [](const S&) -> int64_t { return 15; }};
const StatTerm baneOfAllEvilDamage{.counts = xiaoBurst, .amount = [](const S& s) { return s.baneofallevilbonusdmgpercent; }};
const WholeTerm bolideDamage{[](const S& s) { return s.bolide4On; }, [](const S&) -> int64_t { return 40; }};
const WholeTerm hamayumiNormal{[](const S& s) { return weaponIs(s, weapon_key::hamayumi); }, [](const S& s) -> int64_t { return s.hamayumifullOn ? 8 * s.weaponref + 24 : 4 * s.weaponref + 12; }};
const WholeTerm hamayumiCharged{[](const S& s) { return weaponIs(s, weapon_key::hamayumi); }, [](const S& s) -> int64_t { return s.hamayumifullOn ? 6 * s.weaponref + 18 : 3 * s.weaponref + 9; }};
const WholeTerm whiteTasselNormal{[](const S& s) { return weaponIs(s, weapon_key::whitetassel); }, [](const S& s) -> int64_t { return 6 * s.weaponref + 18; }};
// Whatever the weapon type, unlike the gladiator term of the normal group.
const WholeTerm troupeCharged{[](const S& s) { return s.troupe4On; }, [](const S&) -> int64_t { return 35; }};
const WholeTerm ayakaC6Charged{[](const S& s) { return s.ayakac6On; }, [](const S&) -> int64_t { return 298; }};
const WholeTerm shenhePressDamage{[](const S& s) { return s.shenheepressOn; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm polarStarDamage{[](const S& s) { return weaponIs(s, weapon_key::polarstar); }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const StatTerm yaeSkill{.counts = [](const S& s) { return characterIs(s, "yae"); }, .amount = [](const S& s) { return 0.15 * real(s.allEM); }};
const WholeTerm dissolutionSkill{[](const S& s) { return characterIs(s, "xiao"); }, [](const S& s) { return s.xiaodissolutionpercent; }};
const WholeTerm kaguraSkill{[](const S& s) { return weaponIs(s, weapon_key::kagura); }, [](const S& s) -> int64_t { return (3 * s.weaponref + 9) * s.kagurastacks; }};
const WholeTerm royalBurst{[](const S& s) { return s.royal2On; }, [](const S&) -> int64_t { return 20; }};
const StatTerm tsubaBurst{.counts = [](const S& s) { return s.tsuba4On; }, .amount = tsuba};
const WholeTerm catchBurst{[](const S& s) { return weaponIs(s, weapon_key::theCatch); }, [](const S& s) -> int64_t { return 4 * s.weaponref + 12; }};
const StatTerm transcendenceBurst{.counts = [](const S& s) { return characterIs(s, "raiden"); }, .amount = [](const S& s) { return s.transcendenceburstbuff * 90.0; }};
// Raiden's skill as a party buff: the current character's burst energy x the rate of the
// skill's level; not while raiden herself is current.
const StatTerm raidenPartyBurst{.counts = [](const S& s) { return s.raideneOn && !characterIs(s, "raiden"); }, .amount = [](const S& s) { const auto rate = entry(s.raideneburstbonusmap, s.raidenelv); return rate ? real(currentEnergy(s)) * *rate : 0.0; }};
const WholeTerm sealordBurst{[](const S& s) { return weaponIs(s, weapon_key::sealord); }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const WholeTerm atlasAllDamage{[](const S& s) { return weaponIs(s, weapon_key::skywardatlas); }, [](const S& s) { return atlasAllDamageShare(s.weaponref); }};
const WholeTerm thundersootherAllDamage{[](const S& s) { return s.thundersoother4On; }, [](const S&) -> int64_t { return 35; }};
const WholeTerm monaAllDamage{[](const S& s) { return s.monaqOn; }, [](const S& s) { return entry(s.monaqdmgmap, s.monaqlv).value_or(0); }};
const WholeTerm pjwsAllDamage{[](const S& s) { return s.pjwsfullOn; }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const WholeTerm dragonsBaneAllDamage{[](const S& s) { return s.dragonsbaneOn; }, [](const S& s) -> int64_t { return 4 * s.weaponref + 16; }};
const WholeTerm manualAllDamage{[](const S& s) { return s.manualDMGpercentOn; }, [](const S& s) { return s.manualDMGpercent; }};
const WholeTerm skywardPrideAllDamage{[](const S& s) { return weaponIs(s, weapon_key::skywardpride); }, [](const S& s) -> int64_t { return 2 * s.weaponref + 6; }};
const WholeTerm lostPrayerAllDamage{[](const S& s) { return weaponIs(s, weapon_key::lostprayer); }, [](const S& s) -> int64_t { return (2 * s.weaponref + 6) * s.lostprayerstacks; }};
const WholeTerm serpentAllDamage{[](const S& s) { return weaponIs(s, weapon_key::serpent); }, [](const S& s) -> int64_t { return (s.weaponref + 5) * s.serpentstacks; }};
const WholeTerm geoResonanceAllDamage{[](const S& s) { return s.geo2On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm conquerorAllDamage{xiaoBurst, [](const S& s) { return s.xiaoconquerorpercent; }};
const WholeTerm kaguraAllDamage{[](const S& s) { return weaponIs(s, weapon_key::kagura) && s.kagurastacks == 3; }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const WholeTerm widsithAllDamage{[](const S& s) { return weaponIs(s, weapon_key::widsith) && s.widsithsong == 2; }, [](const S& s) -> int64_t { return 12 * s.weaponref + 36; }};

const WholeTerm palePhysical{[](const S& s) { return s.pale2On; }, [](const S& s) -> int64_t { return s.pale4On && s.palestacks == 2 ? 50 : 25; }};
const WholeTerm eulaC1Physical{[](const S& s) { return characterIs(s, "eula") && s.eulac1On; }, [](const S&) -> int64_t { return 30; }};
const WholeTerm bloodPhysical{[](const S& s) { return s.blood2On; }, [](const S&) -> int64_t { return 25; }};
const WholeTerm tricksPyro{always, [](const S& s) -> int64_t { return 2 * s.yoimiyatricksstacks; }};
const WholeTerm bonfiresPyro{[](const S& s) { return s.yoimiyabonfiresOn; }, [](const S&) -> int64_t { return 25; }};
const StatTerm witchPyro{.counts = [](const S& s) { return s.witch2On; }, .amount = [](const S& s) { return 15.0 + when(s.witch4On, 7.5 * real(s.witchstacks)); }};
const WholeTerm sanguineRougePyro{[](const S& s) { return characterIs(s, "hutao") && s.lowhpOn; }, [](const S&) -> int64_t { return 33; }};
const WholeTerm blizzardCryo{[](const S& s) { return s.blizzard2On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm harmonyCryo{[](const S& s) { return s.ganyuharmonyOn; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm kantenCryo{[](const S& s) { return s.ayakakantenOn; }, [](const S&) -> int64_t { return 18; }};
const WholeTerm shenheBurstCryo{[](const S& s) { return s.shenheqOn; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm thunderbirdElectro{[](const S& s) { return s.thunderbird2On; }, [](const S&) -> int64_t { return 15; }};
const StatTerm enlightenedElectro{.counts = [](const S& s) { return characterIs(s, "raiden"); }, .amount = [](const S& s) { return 0.4 * (s.allER - 100.0); }};
const WholeTerm yaeC4Electro{[](const S& s) { return characterIs(s, "yae") && s.yaec4On; }, [](const S&) -> int64_t { return 20; }};
const WholeTerm viridescentAnemo{[](const S& s) { return s.viridescent2On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm huskGeo{[](const S& s) { return s.husk4On; }, [](const S& s) -> int64_t { return 6 * s.huskstacks; }};
const WholeTerm gorouGeo{[](const S& s) { return s.goroue3On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm archaicGeo{[](const S& s) { return s.archaic2On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm mistsplitterElement{[](const S& s) { return s.mistsplitterOn; }, [](const S& s) -> int64_t { return 3 * s.weaponref + 9; }};
const StatTerm kazuhaElement{.counts = [](const S& s) { return s.kazuhatOn; }, .amount = [](const S& s) { return 0.04 * real(s.kazuhaem); }};
const WholeTerm emblemPyro{[](const S& s) { return emblemCounts(s, "pyro"); }, emblemAmount};
const WholeTerm emblemHydro{[](const S& s) { return emblemCounts(s, "hydro"); }, emblemAmount};
const WholeTerm emblemCryo{[](const S& s) { return emblemCounts(s, "cryo"); }, emblemAmount};
const WholeTerm emblemElectro{[](const S& s) { return emblemCounts(s, "electro"); }, emblemAmount};
const WholeTerm emblemAnemo{[](const S& s) { return emblemCounts(s, "anemo"); }, emblemAmount};
const WholeTerm emblemGeo{[](const S& s) { return emblemCounts(s, "geo"); }, emblemAmount};

const WholeTerm witchAmplifyingReaction{[](const S& s) { return s.witch4On; }, [](const S&) -> int64_t { return 15; }};
const WholeTerm witchOverloadReaction{[](const S& s) { return s.witch4On; }, [](const S&) -> int64_t { return 40; }};
const WholeTerm thunderbirdReaction{[](const S& s) { return s.thunderbird4On; }, [](const S&) -> int64_t { return 40; }};
// clang-format on

} // namespace orr
