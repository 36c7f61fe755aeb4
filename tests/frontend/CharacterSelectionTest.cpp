/*
 * Exercises the CharacterSelection screen: opening on the stored hero, browsing, buying, choosing
 * a hero for the level, the turntable and the cash reward. Saved values have to be in the harness
 * settings before open(), which spawns the screen and runs its first frame. The tests then call
 * the button handlers directly and read the outcome from the same settings, from
 * Selection::IsSuperHero and from the texts and active objects.
 */
#include "frontend/CharacterSelection.h"

#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "monetise/Data_ZT.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/world/Transform.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// Four superheroes priced 1000, 2000, 3000, 5000 on a turntable spinning 90 degrees per second.
struct HeroPanel {
    // Owns the world that the raw pointers below point into. They stay null, and the model list
    // empty, until open() has run, and they are valid only as long as this harness lives.
    Harness h;
    CharacterSelection* panel = nullptr;
    std::vector<SceneObject*> models;
    SceneObject *buy = nullptr, *select = nullptr, *buyDialog = nullptr, *noCash = nullptr, *loading = nullptr,
                *left = nullptr, *right = nullptr, *turntable = nullptr;
    Text *cash = nullptr, *price = nullptr;

    // The scenes a choice can lead to are defined up front, so that a scene change in a test has
    // something to load.
    HeroPanel() { defineEmptyScenes({"GamePlay", "LevelSelection"}); }

    // Creates the widgets, wires them to the screen in the spawn callback and runs one frame, in
    // which the screen reads the settings. A setting written after this call does not affect which
    // hero it opens on.
    void open() {
        turntable = &obj(h, "SuperHeroes");
        // The models start inactive, so a model found active was shown by the screen itself.
        for (int i = 0; i < 4; ++i) models.push_back(&obj(h, "Hero" + std::to_string(i), false));
        buy = &obj(h, "Buy");
        select = &obj(h, "Select");
        buyDialog = &obj(h, "BuyDialog", false);
        noCash = &obj(h, "NotEnoughCash", false);
        loading = &obj(h, "Loading", false);
        left = &obj(h, "Left");
        right = &obj(h, "Right");
        cash = &text(h, "Cash");
        price = &text(h, "Price");
        auto& beam = obj(h, "Beam");
        panel = &h.spawn<CharacterSelection>("HeroPanel", [&](CharacterSelection& c) {
            for (auto* m : models) c.Characters.push_back(Ref<SceneObject>(*m));
            // The count is a field of its own and has to be kept in step with the four models and
            // the four prices.
            c.totalCharacters = 4;
            c.CharacterPrices = {1000, 2000, 3000, 5000};
            c.SuperHeroes = Ref<SceneObject>(*turntable);
            c.Rotationspeed = 90;
            c.lightingBeam = Ref<SceneObject>(beam);
            c.heroes = Ref<SceneObject>(h.object("Heroes"));
            c.cashText = Ref<Text>(*cash);
            c.CharacterPriceText = Ref<Text>(*price);
            c.BuyButton = Ref<SceneObject>(*buy);
            c.SelectButton = Ref<SceneObject>(*select);
            c.BuyDialog = Ref<SceneObject>(*buyDialog);
            c.NotEnoughCashDialog = Ref<SceneObject>(*noCash);
            c.Loading = Ref<SceneObject>(*loading);
            c.left = Ref<SceneObject>(*left);
            c.right = Ref<SceneObject>(*right);
        });
        h.frames(1);
    }
    // The hero index the level plays: the plain hero at 0, superhero k at k + 1.
    int playedIndex() { return h.settings().getInt("SelectedCharacter") + (*Selection::IsSuperHero ? 1 : 0); }
};
}  // namespace

TEST(CharacterSelectionTest, OpensOnTheStoredHeroWithItsStatus) {
    HeroPanel p;
    p.h.settings().setInt("Cash", 700);
    p.h.settings().setInt("SelectedCharacter", 2);
    // Status 1 means the hero is owned: Select is offered instead of Buy, and the price text stays
    // empty.
    p.h.settings().setInt("Character2Status", 1);
    p.open();
    EXPECT_EQ(p.panel->currentcharacter, 2);
    EXPECT_TRUE(p.models[2]->activeSelf());
    EXPECT_FALSE(p.models[0]->activeSelf());
    // The text written on opening has a leading space; the texts written after a purchase or a
    // reward have none.
    EXPECT_EQ(p.cash->text, " 700");
    EXPECT_TRUE(p.select->activeSelf());
    EXPECT_FALSE(p.buy->activeSelf());
    EXPECT_EQ(p.price->text, "");
    // Hero 2 is neither the first nor the last of the four, so both arrows show.
    EXPECT_TRUE(p.left->activeSelf());
    EXPECT_TRUE(p.right->activeSelf());
}

TEST(CharacterSelectionTest, AStoredHeroBeyondTheListShowsTheFirst) {
    HeroPanel p;
    // Valid indices run from 0 to 3, so 9 falls back to hero 0, which is not owned and therefore
    // shows its price.
    p.h.settings().setInt("SelectedCharacter", 9);
    p.open();
    EXPECT_EQ(p.panel->currentcharacter, 0);
    EXPECT_TRUE(p.models[0]->activeSelf());
    EXPECT_EQ(p.price->text, "1000");
}

TEST(CharacterSelectionTest, PlainHeroPlaysIndexZeroAndSuperheroKPlaysKPlusOne) {
    {
        HeroPanel p;
        p.open();
        p.panel->SelectSimpleHero();
        // Superhero 0 stores 0 here as well; only the IsSuperHero flag tells the two apart, giving
        // played index 0 for the plain hero and 1 for superhero 0.
        EXPECT_EQ(p.h.settings().getInt("SelectedCharacter"), 0);
        EXPECT_FALSE(*Selection::IsSuperHero);
        EXPECT_EQ(p.playedIndex(), 0);
        EXPECT_TRUE(p.loading->activeSelf());
        // The level loads about two seconds after the choice: not yet at 1.9 s, but by 2.1 s.
        p.h.runFor(1.9);
        EXPECT_FALSE(Scenes::isLoaded("GamePlay"));
        p.h.runFor(0.2);
        EXPECT_TRUE(Scenes::isLoaded("GamePlay"));
    }
    for (int k = 0; k < 4; ++k) {
        HeroPanel p;
        p.h.settings().setInt("Character" + std::to_string(k) + "Status", 1);
        p.open();
        // The screen opens on hero 0, so k steps to the right reach hero k. For k = 3 the stored
        // value is 3 and the played index is 4.
        for (int i = 0; i < k; ++i) p.panel->RightClicked();
        p.panel->SelectButtonClicked();
        EXPECT_EQ(p.h.settings().getInt("SelectedCharacter"), k);
        EXPECT_TRUE(*Selection::IsSuperHero);
        EXPECT_EQ(p.playedIndex(), k + 1);
    }
}

TEST(CharacterSelectionTest, BuyingNeedsTheFullPrice) {
    struct Case {
        int cash;
        bool bought;
        int cashAfter;
    };
    // One below the price, exactly the price and well above it: 1999 is refused and kept, 2000
    // leaves 0, and 6000 leaves 4000.
    for (auto c : {Case{1999, false, 1999}, Case{2000, true, 0}, Case{6000, true, 4000}}) {
        HeroPanel p;
        p.h.settings().setInt("Cash", c.cash);
        p.open();
        p.panel->RightClicked();  // superhero 1, price 2000
        p.panel->BuyButtonClicked();
        EXPECT_EQ(p.buyDialog->activeSelf(), c.bought) << c.cash;
        EXPECT_EQ(p.noCash->activeSelf(), !c.bought) << c.cash;
        // The Buy button picks one of the two dialogs by comparing cash with the price; a purchase
        // is completed through the Yes handler.
        if (c.bought) p.panel->YesButtonClickedBuyDialog();
        EXPECT_EQ(p.h.settings().getInt("Cash"), c.cashAfter) << c.cash;
        EXPECT_EQ(p.h.settings().getInt("Character1Status"), c.bought ? 1 : 0) << c.cash;
        if (c.bought) {
            EXPECT_EQ(p.cash->text, std::to_string(c.cashAfter));
            EXPECT_EQ(p.price->text, "");
            EXPECT_TRUE(p.select->activeSelf());
            EXPECT_FALSE(p.buy->activeSelf());
            // Buying also stores the hero as the selected one, without a press on Select.
            EXPECT_EQ(p.h.settings().getInt("SelectedCharacter"), 1);
        }
    }
}

TEST(CharacterSelectionTest, AnOpenBuyDialogNeverBuysOnCredit) {
    HeroPanel p;
    p.h.settings().setInt("Cash", 1000);
    p.open();
    p.panel->BuyButtonClicked();
    p.h.settings().setInt("Cash", 400);  // spent elsewhere while the dialog was open
    // The dialog opened with exactly the 1000 that hero 0 costs. The Yes handler must compare the
    // price with the stored cash again, find 400 and refuse, leaving cash and status as they were.
    p.panel->YesButtonClickedBuyDialog();
    EXPECT_EQ(p.h.settings().getInt("Cash"), 400);
    EXPECT_EQ(p.h.settings().getInt("Character0Status"), 0);
    EXPECT_TRUE(p.noCash->activeSelf());
}

TEST(CharacterSelectionTest, BrowsingWrapsAndTheArrowsFollow) {
    HeroPanel p;
    p.open();
    EXPECT_FALSE(p.left->activeSelf());
    // The left arrow is hidden on the first hero, but its handler still wraps from 0 to 3 when
    // called, just as the right one wraps from 3 to 0.
    p.panel->LeftClicked();  // from the first to the last
    EXPECT_EQ(p.panel->currentcharacter, 3);
    EXPECT_TRUE(p.models[3]->activeSelf());
    EXPECT_FALSE(p.models[0]->activeSelf());
    EXPECT_FALSE(p.right->activeSelf());
    EXPECT_EQ(p.price->text, "5000");
    p.panel->RightClicked();  // from the last to the first
    EXPECT_EQ(p.panel->currentcharacter, 0);
    EXPECT_EQ(p.price->text, "1000");
}

TEST(CharacterSelectionTest, TheTurntableTurnsWithTheAxisAndResetsOnAStatusChange) {
    HeroPanel p;
    p.open();
    p.h.frames(8);
    EXPECT_NEAR(p.turntable->transform().eulerAngles().y, 0.f, 1e-3);  // no input: stands still

    InputSystem::of(p.h.world()).scripted().setAxis("Horizontal", 1);
    p.h.frames(16);  // 0.25 s at 90 degrees per second, turning against the input
    // 0.25 s at 90 degrees per second is 22.5 degrees; turned the negative way it reads as 337.5,
    // because the angle is reported between 0 and 360.
    EXPECT_NEAR(p.turntable->transform().eulerAngles().y, 360.f - 22.5f, 0.05f);
    EXPECT_FLOAT_EQ(p.panel->hVal, 1.f);

    // The axis is released first, so the angle of 0 after RightClicked can come only from the
    // reset and not from further turning.
    InputSystem::of(p.h.world()).scripted().setAxis("Horizontal", 0);
    p.h.frames(1);
    p.panel->RightClicked();
    EXPECT_NEAR(p.turntable->transform().eulerAngles().y, 0.f, 1e-3);
}

TEST(CharacterSelectionTest, CashVideoAddsExactlyOneThousand) {
    HeroPanel p;
    p.h.settings().setInt("Cash", 250);
    p.open();
    adController(p.h);
    p.panel->ShowRewardedVideo();
    EXPECT_EQ(*Data_ZT::AdType, 13);
    // The reward is delivered by two name strings rather than through the panel pointer, so these
    // strings must stay in step with the handler. It raises 250 to 1250.
    rewardByName(p.h.world(), "CharacterSelection", "AddCashOnRewardedVideo");
    EXPECT_EQ(p.h.settings().getInt("Cash"), 1250);
    EXPECT_EQ(p.cash->text, "1250");
    // AddCoins pays another 1000 without a video and refreshes the text in the same call.
    p.panel->AddCoins();
    EXPECT_EQ(p.h.settings().getInt("Cash"), 2250);
    EXPECT_EQ(p.cash->text, "2250");
}
