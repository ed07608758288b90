/*
 * Builds a person as one skinned mesh with a ball, two lines of print and, for the captain, a
 * trophy hung on the bones of his animator. Role, looks and kit together decide what he wears.
 * Whatever changes his kit or looks stores the new value and then calls dress(), which fetches the
 * matching meshes and texture from the wardrobe that the scene's figures share.
 */
#include "content/players/Figure.h"

#include "content/ground/Props.h"
#include "content/motion/HumanBones.h"
#include "content/motion/HumanClips.h"
#include "content/players/Wardrobe.h"
#include "data/teams/JerseyHolder.h"
#include "data/teams/TeamInfo.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/scene/Scene.h"

namespace cricket {
namespace {

using content::Looks;
using content::Wardrobe;

constexpr Kit kUmpiresKit{"", 0xF7F7F2, 0x1B1F2A, 0x1B1F2A, 0x1B1F2A, ShirtPattern::SidePanels};
constexpr float kShadowRadiusMetres = 0.5F;
constexpr float kClothGloss = 0.1F;
/// The umpire gives his signals with his back to the sun.
constexpr float kFillLight = 0.55F;
/// The ball in play is larger than life, and would not fit in a hand.
constexpr float kBallInHandScale = 0.8F;
constexpr Vec3 kCupFromLeftPalm{0.12F, -0.06F, 0};

/// A line of print on the back of the shirt, in the chest bone's space.
struct ShirtPrint {
    // Also becomes the name of the child object that carries the print.
    const char* name;
    Vec3 centre;
    float pitchDegrees;
    float height;
    float maxWidth;
};
constexpr ShirtPrint kNamePrint{"ShirtName", {0, 0.135F, -0.122F}, 4, 0.052F, 0.23F};
constexpr ShirtPrint kNumberPrint{"ShirtNumber", {0, 0.005F, -0.119F}, -5, 0.16F, 0.2F};

// The bowler's double gets the fielder's clips here, while outfitOf() dresses him like the bowler.
const char* clipSetOf(Role role) {
    switch (role) {
        case Role::Batsman: return "batsman";
        case Role::Bowler: return "bowler";
        case Role::Keeper: return "keeper";
        case Role::Umpire: return "umpire";
        case Role::Captain: return "captain";
        case Role::BowlersDouble:
        case Role::Fielder: break;
    }
    return "fielder";
}

// The parts are held by reference because they are components and children of the body. The
// helpers that make them run in the initializer list and use the object and animator of Person,
// which is built first. The members they fill are bound in the order of declaration, so a helper
// must not read a member declared below its own.
class Figure final : public Person {
public:
    Figure(SceneObject& body, Role role, Wardrobe& wardrobe)
        : Person(body, body.add<Animator>(humanClips(clipSetOf(role)))),
          role_(role),
          wardrobe_(wardrobe),
          kit_(role == Role::Umpire ? &kUmpiresKit : &JerseyHolder::kitOf("")),
          looks_(content::looksOf(body.name())),
          skin_(addSkin()),
          ball_(addBall()),
          name_(addPrint(kNamePrint)),
          number_(addPrint(kNumberPrint)),
          cup_(role == Role::Captain ? &addCup() : nullptr) {
        // Comes last because it reads the role, looks, kit and wardrobe and writes to the skin,
        // which has no levels until now.
        dress();
    }

    // Leaves the ball alone; showBall() has its own switch for that.
    void show(bool shown) override {
        skin_.setEnabled(shown);
        name_.setEnabled(shown);
        number_.setEnabled(shown);
        if (cup_) cup_->setEnabled(shown);
    }

    void showBall(bool shown) override { ball_.setActive(shown); }

    // The print takes the team's own colour, or the kit's trim if that text is no valid HTML
    // colour. The kit is kept by address, which is also part of the wardrobe's key, so a kit needs
    // one lasting address for its texture to be shared.
    void wearKitOf(const TeamInfo& team) override {
        kit_ = &JerseyHolder::kitOf(team.abbrevation);
        name_.color = number_.color = parseHtmlColor("#" + team.jerseyColor).value_or(rgb(kit_->trim));
        dress();
    }

    // The looks follow the printed name, replacing those drawn from the body's name in the
    // constructor. The same spelling therefore brings back the same face.
    void wearShirtOf(const PlayerInfo& player) override {
        name_.text = player.PlayerName;
        number_.text = player.jerseyNo;
        looks_ = content::looksOf(player.PlayerName);
        dress();
    }

private:
    MeshRenderer& addSkin() {
        const Material cloth{.gloss = kClothGloss, .fillLight = kFillLight};
        auto& skin = object.add<MeshRenderer>(std::vector<LevelOfDetail>{}, cloth);
        skin.skinnedBy = animator;
        skin.boundsBone = human::Pelvis;
        skin.castsShadow = true;
        skin.blobShadowRadius = kShadowRadiusMetres;
        return skin;
    }

    SceneObject& addBall() {
        SceneObject& ball = object.addChild("BallInHand");
        ball.attachToBone(animator, human::Ball);
        addBallModel(ball);
        ball.setLocalScale(Vec3{kBallInHandScale});
        ball.setActive(false);
        return ball;
    }

    MeshRenderer& addCup() {
        SceneObject& cup = object.addChild("Trophy", kCupFromLeftPalm);
        // The captain's outfit has no bat, so the bat's bone is free to carry the cup.
        cup.attachToBone(animator, human::Bat);
        return addTrophy(cup);
    }

    WorldLabel& addPrint(const ShirtPrint& print) {
        SceneObject& place = object.addChild(print.name, print.centre);
        place.setLocalEulerAngles({print.pitchDegrees, 0, 0});
        place.attachToBone(animator, human::Chest);
        auto& label = place.add<WorldLabel>();
        label.height = print.height;
        label.maxWidth = print.maxWidth;
        return label;
    }

    void dress() {
        const content::Outfit outfit = content::outfitOf(role_, looks_);
        skin_.levels = wardrobe_.body(outfit);
        skin_.material.texture = wardrobe_.clothes(*kit_, looks_, outfit.longSleeves);
    }

    Role role_;
    Wardrobe& wardrobe_;
    // A pointer rather than a reference, because wearKitOf() turns it to another kit.
    const Kit* kit_;
    Looks looks_;
    MeshRenderer& skin_;
    SceneObject& ball_;
    WorldLabel& name_;
    WorldLabel& number_;
    MeshRenderer* cup_;
};

}  // namespace

std::unique_ptr<Person> addFigure(Scene& scene, std::string name, Role role) {
    Wardrobe& wardrobe = Wardrobe::of(scene);
    return std::make_unique<Figure>(scene.create(std::move(name)), role, wardrobe);
}

}  // namespace cricket
