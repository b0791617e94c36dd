/*
 * Turns the current level's map text into nodes inside the War tab and answers questions about
 * where they lie. Init loads the text, compares it with the saved digest and, when a build is due,
 * clears the old nodes through InitData and starts GenerateMap. That routine creates the areas
 * over several frames, fills gaps in the saved records, lifts the clouds above the areas and hands
 * over to FinishInit, which places markers and avatar and saves. An area's "row-column" name,
 * counted from 1, serves as both node name and record key. The routine reads `map` by reference,
 * so it must be stopped before `map` is replaced or reset.
 */
#include "game/warmap/WarManager.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Value.h"
#include "engine/platform/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "game/core/AssetsManager.h"
#include "game/core/MD5Utils.h"
#include "game/data/Config.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/panels/MarkerLabel.h"
#include "game/warmap/panels/UI_Area.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"

REGISTER_COMPONENT(WarManager);

namespace {

constexpr std::string_view hillTag = "Hill";
constexpr int cloudPictures = 3;

} // namespace

void WarManager::OnCreate()
{
    MonoSingleton::OnCreate();
    Resources::Load(warConfig, "Config/War/WarConfig");
    FindPopups();
}

// Runs at creation and again before each build. Without a War tab it leaves the references as they
// are, so the later call is the one that fills them if the tab did not exist at creation.
void WarManager::FindPopups()
{
    const Ref<UI_War> panel = Panel();
    if (!panel)
        return;
    const Node& tab = panel->GetNode();
    const std::pair<Ref<Node>*, std::string_view> popups[] = {
        {&foodPopups, "FoodPopups"},
        {&foodPourPopups, "FoodPourPopups"},
        {&luckyPopups, "LuckyPopups"},
        {&foodTimePopups, "FoodTimePopups"},
        {&foodDoublePopups, "FoodDoublePopups"},
        {&diamondMinePopups, "DiamondMinePopups"},
        {&ironMinePopups, "IronMinePopups"},
        {&miraclePopups, "MiraclePopups"},
        {&passLevelpopups, "PassLevelPopups"},
    };
    for (const auto& [popup, name] : popups)
        *popup = tab.Find(name);
}

Ref<UI_War> WarManager::Panel() const
{
    return UIMgr::Find<UI_War>();
}

void WarManager::Init(bool forceInit)
{
    // Stays false until FinishInit, so it is also false after a refused map text.
    finishInit = false;
    WarData& record = WarData::Get();
    std::optional<MapText> loaded;
    try {
        loaded = MapText::Load(record.curWarLevel);
    } catch (const DataError& error) {
        // The level cannot be played, but what the save holds of it stays.
        Log::Error("{}", error.what());
        // InitData comes before the reset because it stops the routine that may still be reading
        // `map`. With `map` empty, the row, column and tag totals all report 0.
        InitData();
        map.reset();
        return;
    }

    bool changed = false;
    // FinishInit stores the digest of a text once its map is complete. A build of a changed text
    // that is cut short therefore counts as changed again at the next Init, and the record is
    // cleared once more.
    if (record.warConfigMD5.empty() ||
        MD5Utils::IsModifyFile(loaded->text, record.warConfigMD5, MD5Type::FromContent)) {
        Log::Info("{}", record.warConfigMD5.empty() ? "第一次进入战争地图" : "地图配置文件有更新");
        record.ClearSaveData();
        record.isCompletedInit = false;
        GameManager::Save();
        changed = true;
    } else {
        Log::Info("地图配置文件没更新");
    }
    // The map is built into the War tab, and is built when that first shows if it is not there yet. A build under way
    // reads the map text that it began with until it is stopped.
    if ((forceInit || changed || !firstInit) && Panel()) {
        firstInit = true;
        InitData();
        // The new text goes in only after InitData has stopped the old routine, and before InitWar
        // starts one that dereferences `map`.
        map = std::move(loaded);
        InitWar();
    }
}

void WarManager::InitData()
{
    // Stopping the routine comes first: otherwise it could resume and add areas to the lists that
    // are emptied below.
    build.Stop();
    CanSelect = true;
    // The exchange empties the member before the first node is destroyed, so the grid never holds
    // nodes that are already gone.
    for (std::vector<Ref<Node>>& row : std::exchange(areaTrans, {}))
        DestroyAll(row);
    for (std::vector<Ref<Node>>* list :
         {&enemyList, &foodList, &foodTimeList, &foodDoubleList, &diamondMineList, &ironMineList, &miracleList})
        DestroyAll(*list);
    // GenerateMap moves the clouds out of their areas into the content, so they do not go with the
    // areas and need destroying on their own.
    for (const auto& [key, cloud] : std::exchange(maskDict, {}))
        if (cloud)
            cloud->Destroy();
    if (Player)
        Player->GetNode().Destroy();
    Player = nullptr;
    if (labelLayer)
        labelLayer->Destroy();
    // The outline pieces are children from the area prefab and go with their areas, so here the
    // list is only emptied.
    outlineTrans.clear();
    pathQueue.clear();
}

void WarManager::DestroyAll(std::vector<Ref<Node>>& list)
{
    for (const Ref<Node>& node : std::exchange(list, {}))
        if (node)
            node->Destroy();
}

// Needs the War tab to exist and `map` to be set, both of which Init sees to. The routine's handle
// is kept so that InitData can stop it and IsBuilt can tell whether it still runs.
void WarManager::InitWar()
{
    FindPopups();
    Panel()->SetScrollRect();
    build = StartRoutine(GenerateMap([this] { FinishInit(); }));
}

Routine WarManager::GenerateMap(Action onFinish)
{
    const MapText& text = *map;
    // The grid gets its full size up front because GenerateArea writes by index. Cells that no
    // line of the map names stay null, which is why every loop over the grid tests its entries.
    areaTrans.assign(size_t(GetTotalRow()), std::vector<Ref<Node>>(size_t(GetTotalCloumn())));

    // About a third of the lines a frame, so that a map of any size takes some three frames.
    const int lines = int(std::ranges::count(text.text, '\n')) + 1;
    // A text of 300 lines gives batches of 100. One of two lines would give 0, which the lower
    // bound raises to 1.
    const int batch = std::max(1, lines / 3);
    int counter = 0;
    bool groupsRead = false;
    for (const MapArea& area : text.areas) {
        // The area that meets a full counter waits a frame and is then created without being
        // counted. With a batch of 100 and 300 areas, the frames create 100, 101 and 99.
        if (counter >= batch) {
            co_await EndOfFrame();
            counter = 0;
            // The camps' markers show their groups' pictures. The first frame also holds what asked for the map, so
            // the groups are read in the second.
            if (!std::exchange(groupsRead, true))
                for (const MapArea& camp : text.areas)
                    if (camp.tag == "enemy")
                        AssetsManager::FindBattleEnemy(camp.Field(5));
        } else {
            ++counter;
        }
        GenerateArea(area.row, area.column, fmt::format("{}/{}", text.mapType, area.picture));
    }

    // Entries are added only where the key is absent, so progress from the save survives a
    // rebuild. UpdateAroundAreaShow skips areas that lack an entry in either record, so both are
    // completed before FinishInit places the avatar.
    WarData& record = WarData::Get();
    for (const auto& row : areaTrans)
        for (const Ref<Node>& area : row)
            if (area && !record.areaOccupyDict.contains(area->name))
                record.areaOccupyDict[area->name] = false;
    for (const auto& row : areaTrans)
        for (const Ref<Node>& area : row)
            if (area && !record.areaShowDict.contains(area->name))
                record.areaShowDict[area->name] = false;

    // The clouds lie over every area, the first area's on top, and the markers' labels over them, so that neither a
    // row in front nor a cloud beside cuts the words of an uncovered marker; those of a covered one do not show.
    Node& content = *Panel()->map_content;
    std::vector<Ref<Node>> clouds;
    for (const auto& [key, cloud] : maskDict)
        clouds.push_back(cloud);
    // Each cloud becomes the last sibling in turn, so walking backwards leaves the first one made
    // on top.
    for (auto entry = clouds.rbegin(); entry != clouds.rend(); ++entry) {
        Node& cloud = **entry;
        // The area's position has to be read before SetParent, after which Parent() would be the
        // content itself.
        const Vec3 place = cloud.Parent()->LocalPosition();
        cloud.SetParent(&content);
        cloud.SetAsLastSibling();
        cloud.SetLocalPosition(place);
    }
    labelLayer = &Node::Create("Labels", &content);
    onFinish();
}

void WarManager::GenerateArea(int row, int column, const std::string& id)
{
    Node& content = *Panel()->map_content;
    const Ref<Node> area = Templates::Instantiate("Prefabs/UI/UI_Area", &content);
    area->name = fmt::format("{0}-{1}", row, column);
    // Each new area goes behind those made before it, so areas named earlier in the map text are
    // drawn in front.
    area->SetSiblingIndex(0);
    area->Get<UI_Area>()->SetAreaBg(id);

    const Ref<Node> cloud = area->Find("Mask_img");
    cloud->Get<Image>()->SetSprite(fmt::format("Sprites/War/Cloud{}", Random::Range(1, cloudPictures + 1)));
    maskDict[area->name] = cloud;
    if (const Ref<Node> outline = area->Find("BorderOutline"))
        for (const Ref<Node>& piece : outline->Children()) {
            piece->name = area->name;
            outlineTrans.push_back(piece);
        }

    const Vec2 place = AreaPosition(warConfig, {row, column});
    area->SetLocalPosition({place, 0});
    // Rows and columns count from 1 and the grid from 0, so area "3-5" lands in [2][4]. Both must
    // lie within the totals that sized the grid, as nothing checks them here.
    areaTrans[size_t(row - 1)][size_t(column - 1)] = area;
    // The leading `::` selects the free function, which works from the picture and position; the
    // member of the same name later reads back the tag that is set here.
    if (::IsTerrain(id, {row, column}, GetTotalRow(), GetTotalCloumn()))
        area->Find("Env_img")->tag = hillTag;
}

int WarManager::GetTotalRow() const
{
    return map ? map->totalRows : 0;
}

int WarManager::GetTotalCloumn() const
{
    return map ? map->totalColumns : 0;
}

// An area without an "Env_img" child counts as passable.
bool WarManager::IsTerrain(const Node& area) const
{
    const Ref<Node> environment = area.Find("Env_img");
    return environment && environment->tag == hillTag;
}

// Takes rows and columns from 1 and gives null both outside the grid and for a cell the map does
// not name. The row is tested before it is used as an index, so an empty grid is handled as well.
Ref<Node> WarManager::AreaAt(int row, int column) const
{
    if (row < 1 || column < 1 || row > int(areaTrans.size()) || column > int(areaTrans[size_t(row - 1)].size()))
        return nullptr;
    return areaTrans[size_t(row - 1)][size_t(column - 1)];
}

// Measures to the position the layout gives each area, not to the node. On a tie the area first in
// row order wins, because only a strictly shorter distance replaces it.
Ref<Node> WarManager::AreaNearest(Vec2 point) const
{
    Ref<Node> nearest;
    float shortest = 0;
    for (const auto& row : areaTrans)
        for (const Ref<Node>& area : row)
            if (const auto key = area ? AreaKey::Parse(area->name) : std::nullopt) {
                const float distance = glm::distance(point, AreaPositionOf(key->row, key->column));
                if (!nearest || distance < shortest) {
                    nearest = area;
                    shortest = distance;
                }
            }
    return nearest;
}

Ref<Node> WarManager::AreaTappedAt(Vec2 point) const
{
    const Ref<UI_War> panel = Panel();
    Ref<Node> front;
    // Without a War tab the list is empty and the choice falls to AreaNearest.
    for (const Ref<Node>& marker : panel ? Markers() : std::vector<Ref<Node>>{}) {
        const Ref<Node> area = marker->Parent();
        const auto key = area ? AreaKey::Parse(area->name) : std::nullopt;
        if (!key || !marker->IsActiveInHierarchy() || !UnlockMask(key->row, key->column) ||
            !PictureOf(*marker, *panel->map_content).Contains(point))
            continue;
        // Areas later in the content are drawn over those before them, and their markers with them.
        if (!front || area->SiblingIndex() > front->SiblingIndex())
            front = area;
    }
    return front ? front : AreaNearest(point);
}

Vec2 WarManager::AreaPositionOf(int row, int column) const
{
    return AreaPosition(warConfig, {row, column});
}

// An area without a cloud and one whose cloud is inactive both give 0. An active cloud gives its
// picture's alpha, or 1 if it has no picture.
float WarManager::CloudCover(int row, int column) const
{
    const Ref<Node>* cloud = maskDict.Find(fmt::format("{}-{}", row, column));
    if (!cloud || !*cloud || !(*cloud)->IsActive())
        return 0;
    const Ref<Image> picture = (*cloud)->Get<Image>();
    return picture ? picture->GetColor().a : 1;
}

// False while there is no avatar or it stands on no known area, and for cells the map does not
// name. The limit is inclusive, and the avatar's own area is at distance 0.
bool WarManager::IsAdjoinArea(int row, int column, float dis) const
{
    // In the content's own units, which the layout is written in, whatever the scale of the screen.
    const std::optional<AreaKey> avatar =
        Player && Player->CurArea ? AreaKey::Parse(Player->CurArea->name) : std::nullopt;
    if (!AreaAt(row, column) || !avatar)
        return false;
    return glm::distance(AreaPositionOf(row, column), AreaPositionOf(avatar->row, avatar->column)) <= dis;
}

Sprite WarManager::GetAreaSprte(const std::string& id) const
{
    const std::string path = "Sprites/War/" + id;
    Sprite picture = Sprite::Find(path);
    if (!picture)
        Log::Warning("区域的背景不存在：{}", path);
    return picture;
}

void WarManager::FinishInit()
{
    finishInit = true;
    WarData& record = WarData::Get();
    // Read before the generators run and set to true only after them, since each needs to know
    // whether to start from the map text or from the saved record.
    const bool isFirstShowWar = !record.isCompletedInit;
    if (Config::Get().haveEnemy)
        GenerateEnemy(isFirstShowWar);
    GenerateFood(isFirstShowWar);
    GenerateFoodTime(isFirstShowWar);
    GenerateFoodDouble(isFirstShowWar);
    GenerateDiamondMine(isFirstShowWar);
    GenerateIronMine(isFirstShowWar);
    GenerateMiracle(isFirstShowWar);
    // Placing the avatar also occupies its area and clears the clouds around it. It precedes the
    // panel calls below so that they find a complete map.
    GeneratePlayer();
    record.isCompletedInit = true;

    if (const Ref<UI_War> panel = Panel()) {
        panel->RefreshUI();
        panel->KeepInView(false);
    }
    // The markers come without their arrows, so a build with no camp left points at them whatever it did before.
    if (HaveEnemy())
        HideResArrow();
    else
        ShowResArrow();
    if (record.curWarLevel < Config::Get().openWarLevel)
        IsPassLevel();
    // From here on an unchanged text is recognised by Init, which then keeps the level's record.
    record.warConfigMD5 = map->Digest();
    GameManager::Save();
}
