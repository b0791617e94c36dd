/*
 * Works out what an industry's levels cost and earn from its configured row, the player's level
 * and the multipliers of milestones, miracles, research and giants. Prices starts from the base
 * price cached in GameManager::industryCost and puts the reductions on top, so that cache must
 * stay free of them. The player's data is only read here; levels are raised by GameManager.
 */
#include "game/economy/ObjectCap.h"

#include "game/cards/CardEffectManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/TipManager.h"

namespace {

// Indexed by industry id, with 0 for all. The names are keys for GetWord, not text to show.
constexpr std::array<std::string_view, Config::industryCount + 1> capNames = {
    "全部", "人口", "农业", "工业", "交通", "能源", "政治", "医疗", "娱乐", "文化", "科研"};

const OrderedMap<int, ObjectLevelAdd>& MilestonesOf(const ObjectCap& industry)
{
    return ConfigManager::Instance().industryLevelAdd.at(industry.id);
}

int LevelOf(const ObjectCap& industry)
{
    return PlayerData::Get().getIndustryLevel(industry.id);
}

// The price of the next level before any reduction.
BigNumber CostBaseOf(const ObjectCap& industry)
{
    auto& costs = GameManager::Instance().industryCost;
    const std::string key = GameManager::parseKey(industry.id);
    // The live price wins, then the one stored as text with the player, then the formula. The
    // result is kept in the cache, where industryUpgrade multiplies it. A costBase of 100 and a
    // costAdd of 1.1 give 121 at level 2.
    if (const BigNumber* live = costs.Find(key))
        return *live;
    if (const std::string* stored = PlayerData::Get().industryCostData.Find(key))
        return costs[key] = BigNumber::Parse(*stored);
    return costs[key] = industry.costBase * BigNumber::Pow(industry.costAdd, LevelOf(industry));
}

// The prices of an industry's coming levels. What they share is looked up once, as the list asks for a hundred at a
// time.
class Prices {
public:
    explicit Prices(const ObjectCap& industry)
        : base(CostBaseOf(industry)), growth(industry.costAdd),
          research(industry.getOtherEffect(IntensifyType::levelUpReduce)),
          giants(CardEffectManager::Instance().getCardReduce(industry.id) *
                 CardEffectManager::Instance().getCardLevelReduce(industry.id))
    {
    }

    // 0 ahead is the very next level. The factors are read once, at construction, so an object
    // must not be kept across a change of level or research.
    BigNumber Step(int ahead) const { return base * BigNumber::Pow(growth, ahead) * research * giants; }

    BigNumber Sum(int steps) const
    {
        BigNumber sum;
        for (int ahead = 0; ahead < steps; ++ahead)
            sum += Step(ahead);
        return sum;
    }

private:
    BigNumber base, growth, research, giants;
};

// As many levels as the power held pays for, up to the next milestone, and at least one.
int AffordableLevels(const ObjectCap& industry, BigNumber& cost)
{
    const Prices prices(industry);
    const int level = LevelOf(industry);
    int limit = Config::Get().maxLevelUp;
    // The first milestone above the level sets the limit, which relies on rising order: at level
    // 20 with one at 25, at most 5 levels are bought.
    for (const auto& [at, milestone] : MilestonesOf(industry)) {
        if (at > level) {
            limit = at - level;
            break;
        }
    }

    // The first level counts even when it cannot be paid for, so the cost may exceed curPower.
    // With prices of 10, 11 and 12.1 and 25 held, the sum grows to 21, 33.1 is refused, and the
    // answer is 2 levels for 21.
    cost = prices.Step(0);
    int count = 1;
    for (; count < limit; ++count) {
        const BigNumber more = cost + prices.Step(count);
        if (more > GameManager::Instance().curPower)
            break;
        cost = more;
    }
    return count;
}

} // namespace

const ObjectCap& ObjectCap::Get(int id)
{
    return ConfigManager::Instance().ObjectCaps.at(id - 1);
}

std::string ObjectCap::GetIndustryName(int id)
{
    return LocalizationHelper::GetWord(capNames.at(id));
}

std::string ObjectCap::GetIconPath(int id)
{
    return fmt::format("{}{}", TipManager::ObjectIconPath, id);
}

std::string ObjectCap::DescribeFactor(int id, float factor)
{
    return Word("x产业收益xy", GetIndustryName(id), factor);
}

BigNumber ObjectCap::getPowerPerSec() const
{
    const PlayerData& player = PlayerData::Get();
    const int level = LevelOf(*this);
    if (level == 0)
        return {};

    BigNumber income = BigNumber(productBase * level) * getPowerAdd() * getEquipmentPowerAdd() *
                       getOtherEffect(IntensifyType::product) * float(player.industryMedicineAdd);
    // A bonus of 1 or less is left out, so it cannot lower the income.
    if (const BigNumber bonus = player.getRevolutionBonus(); bonus > 1)
        income *= bonus;
    CardEffectManager& giants = CardEffectManager::Instance();
    return income * (giants.getCardAddition(id) * giants.getCardLevelAddition(id)) * player.industryRate *
           player.getProjectEvolve(id) * GameManager::Instance().doubleBenefitEffect * float(player.powerPerMult);
}

BigNumber ObjectCap::getUpgradePower(int level) const
{
    if (!GameManager::Instance().PlayerData)
        return {};
    // The default of -1 gives a negative distance, which is raised to 0, the next level. At level
    // 10, asking for 12 prices the step two further on.
    return Prices(*this).Step(std::max(0, level - LevelOf(*this)));
}

int ObjectCap::GetMaxLevelUp(BigNumber& cost) const
{
    if (LevelOf(*this) == 0) {
        cost = getUpgradePower();
        return 0;
    }
    int count = 1;
    switch (PlayerData::Get().UpgradeMode) {
    case UpgradeMode::Single: break;
    case UpgradeMode::Ten: count = 10; break;
    case UpgradeMode::Hundred: count = 100; break;
    case UpgradeMode::Max: return AffordableLevels(*this, cost);
    }
    // Ten and Hundred price the whole count, whatever power is held and whatever milestones lie
    // between.
    cost = Prices(*this).Sum(count);
    return count;
}

bool ObjectCap::CouldUpgrade(int level) const
{
    return !MilestonesOf(*this).contains(level);
}

const ObjectLevelAdd* ObjectCap::NextMilestone() const
{
    const int taken = PlayerData::Get().getIndustryUnlock(id);
    for (const auto& [level, milestone] : MilestonesOf(*this))
        if (level > taken)
            return &milestone;
    return nullptr;
}

AddLable ObjectCap::getUpgradeLable() const
{
    const PlayerData& player = PlayerData::Get();
    // During a revolution, an industry missing from RevolutionSucCache offers evolution even if a
    // milestone waits.
    if (player.inRevolution && std::ranges::count(player.RevolutionSucCache, id) == 0)
        return AddLable::evolution;
    const ObjectLevelAdd* next = NextMilestone();
    return next && LevelOf(*this) >= next->proLevel ? next->proAddLable : AddLable::intensify;
}

double ObjectCap::getPowerAdd() const
{
    const GameManager& game = GameManager::Instance();
    return game.getPowerObjectAdd(0) * game.getPowerObjectAdd(id);
}

double ObjectCap::getEquipmentPowerAdd() const
{
    const GameManager& game = GameManager::Instance();
    return game.getEquipmentAdd(0) * game.getEquipmentAdd(id);
}

// Reads only the targets 0 and the industry's own. Research on the revolution lies under 100,
// where AddRevolutionData reads it.
double ObjectCap::getOtherEffect(IntensifyType type) const
{
    const GameManager& game = GameManager::Instance();
    return game.getIntensifyAdd(type, 0) * game.getIntensifyAdd(type, id);
}
