// Math conventions, camera rays and ray casts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/core/physics.h"
#include "engine/core/render.h"
#include "engine/core/scene_object.h"
#include "engine/headless/runner.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, QuaternionConventions) {
  // Identity: right +x, up +y, forward +z.
  ExpectNear(Right(Identity()), {1, 0, 0});
  ExpectNear(Forward(Identity()), {0, 0, 1});
  // 90 degrees about +y takes forward (+z) to +x: right-hand rule.
  ExpectNear(AngleAxis(90, {0, 1, 0}) * Vec3(0, 0, 1), {1, 0, 0});
  // a * b applies b first.
  const Quat a = AngleAxis(90, {1, 0, 0}), b = AngleAxis(90, {0, 1, 0});
  ExpectNear((a * b) * Vec3(0, 0, 1), a * (b * Vec3(0, 0, 1)));
  // LookRotation points forward along the given direction.
  ExpectNear(Forward(LookRotation({0, -1, 0}, {0, 0, 1})), {0, -1, 0});
  ExpectNear(Forward(LookRotation({3, 0, 4})), {0.6f, 0, 0.8f});
  // Slerp clamps and reaches both ends.
  EXPECT_TRUE(RotationsEqual(Slerp(Identity(), a, 1.5f), a));
  EXPECT_TRUE(RotationsEqual(Slerp(Identity(), a, -1.f), Identity()));
  EXPECT_FALSE(RotationsEqual(Identity(), AngleAxis(1, {0, 1, 0})));
  EXPECT_TRUE(RotationsEqual(Identity(), AngleAxis(0.01f, {0, 1, 0})));
}

TEST(Math, ColourEqualityUsesSquaredDistance) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(Color(0, 0, 0, 0), Color(0.000005f, 0, 0, 0));      // 2.5e-11 < 1e-10
  EXPECT_FALSE(Color(0, 0, 0, 0) == Color(0.00002f, 0, 0, 0));  // 4e-10
  EXPECT_EQ(Lerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(1, 1, 1, 1));
}

TEST(Transforms, RotateInWorldAndOwnSpace) {
  headless::Runner r;
  r.engine().RegisterScene("S", [](Engine&) {});
  r.Load("S");
  auto& parent = r.engine().CreateObject("p");
  parent.transform().localRotation = AngleAxis(90, {0, 1, 0});
  auto& child = r.engine().CreateObject("c", &parent);
  child.transform().localPosition = {0, 0, 1};
  ExpectNear(child.transform().Position(), {1, 0, 0});
  ExpectNear(child.transform().Forward(), {1, 0, 0});
  // Own space: about the object's own x (which is world -z here).
  Transform& t = parent.transform();
  const Quat before = t.Rotation();
  t.Rotate({1, 0, 0}, 30, Transform::Space::Self);
  EXPECT_TRUE(RotationsEqual(t.Rotation(), before * AngleAxis(30, {1, 0, 0})));
  const Quat mid = t.Rotation();
  t.Rotate({1, 0, 0}, 30, Transform::Space::World);
  EXPECT_TRUE(RotationsEqual(t.Rotation(), AngleAxis(30, {1, 0, 0}) * mid));
  child.transform().SetPosition({5, 5, 5});
  ExpectNear(child.transform().Position(), {5, 5, 5}, 1e-4f);
}

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r.engine().RegisterScene("S", [this](Engine& e) {
      auto& cam = e.CreateObject("Main Camera");
      camera = &cam.AddComponent<Camera>();
      camera->fieldOfView = 60;
      cam.transform().localPosition = {0, 0, -10};
      near = &e.CreateObject("near");
      near->transform().localPosition = {0, 0, 0};
      Collider::AddSphere(*near, {0, 0, 0}, 0.5f, "Interactable");
      far = &e.CreateObject("far");
      far->transform().localPosition = {0, 0, 5};
      Collider::AddBox(*far, {0, 0, 0}, {4, 4, 1}, "Interactable");
      other = &e.CreateObject("other layer");
      other->transform().localPosition = {0, 0, -2};
      Collider::AddBox(*other, {0, 0, 0}, {1, 1, 1}, "Default");
    });
    r.Load("S");
  }
  headless::Runner r;
  Camera* camera = nullptr;
  SceneObject *near = nullptr, *far = nullptr, *other = nullptr;
};

TEST_F(RaycastTest, NearestHitOnTheMaskWithinTheDistance) {
  const auto ray = camera->ScreenPointToRay({640, 360, 0});
  ExpectNear(ray.direction, {0, 0, 1});
  auto hit = r.engine().Raycast(ray.origin, ray.direction, 100, {"Interactable"});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, near);
  EXPECT_NEAR(hit->distance + camera->nearClip, 9.5f, 1e-3f);
  // Every layer: the box in front wins.
  hit = r.engine().Raycast(ray.origin, ray.direction, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, other);
  // Too short to reach anything on the mask.
  EXPECT_FALSE(r.engine().Raycast(ray.origin, ray.direction, 5, {"Interactable"}));
  // Hidden objects do not collide: the far box is next.
  near->SetActive(false);
  hit = r.engine().Raycast(ray.origin, ray.direction, 100, {"Interactable"});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, far);
}

// The angle of view spans the narrower side: the height of a landscape or
// square screen, the width of a portrait one. Seen from 10 units, a point
// tan(30 deg) * 10 off the axis lies on the edge of that side.
TEST_F(RaycastTest, TheAngleOfViewSpansTheNarrowerSide) {
  const float edge = std::tan(glm::radians(30.0f)) * 10;
  struct Case {
    int w, h;
    Vec3 world;
    float x, y;  // expected screen point
  };
  const Case cases[] = {
      {1280, 720, {0, edge, 0}, 640, 720},
      {720, 720, {edge, 0, 0}, 720, 360},
      {600, 900, {edge, 0, 0}, 600, 450},
      {600, 900, {0, edge, 0}, 300, 450 + 300},  // the height shows 1.5 times as much
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    r.engine().screen() = {c.w, c.h};
    const Vec3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.x, 0.05f);
    EXPECT_NEAR(s.y, c.y, 0.05f);
    const auto ray = camera->ScreenPointToRay(s);
    ExpectNear(glm::normalize(c.world - Vec3(0, 0, -10)), ray.direction, 1e-4f);
  }
}

TEST_F(RaycastTest, ScaledAndTurnedBoxesAndScreenRoundTrip) {
  near->SetActive(false);
  far->transform().localScale = {0.1f, 0.1f, 1};  // 0.4 x 0.4 now
  far->transform().localRotation = AngleAxis(45, {0, 0, 1});
  const Vec3 screenOff = camera->WorldToScreenPoint({0.25f, 0, 5});
  auto ray = camera->ScreenPointToRay(screenOff);
  // 0.25 along x is inside the turned square (its corner reaches 0.28).
  EXPECT_TRUE(r.engine().Raycast(ray.origin, ray.direction, 100, {"Interactable"}));
  ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({0.2f, 0.2f, 5}));
  EXPECT_FALSE(r.engine().Raycast(ray.origin, ray.direction, 100, {"Interactable"}));
  // Screen points: origin bottom-left.
  const Vec3 up = camera->WorldToScreenPoint({0, 1, 0});
  EXPECT_GT(up.y, 360);
  EXPECT_NEAR(up.x, 640, 1e-3f);
}
