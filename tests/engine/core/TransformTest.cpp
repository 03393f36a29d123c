#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

namespace {

// The world matrix worked out from scratch, up the chain.
glm::mat4 Fresh(const Transform& t) {
  glm::mat4 m(1.0f);
  std::vector<const Transform*> chain;
  for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* p = *it;
    m = m * glm::scale(glm::translate(glm::mat4(1.0f), p->localPosition) * glm::toMat4(p->localRotation), p->localScale);
  }
  return m;
}

void ExpectSame(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
  }
}

// The world matrix is kept between calls: every way a transform or one above it can change must
// show in the next answer, for the object and for the objects below it.
TEST(TransformTest, AKeptWorldMatrixFollowsEveryChangeUpTheChain) {
  TestHarness h;
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", &root->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  GameObject* other = GameObject::Create("Other");
  root->transform().localPosition = {1, 2, 0};
  mid->transform().localPosition = {0, 3, 0};
  leaf->transform().localPosition = {0.5f, 0, 0};
  other->transform().localPosition = {-4, 0, 0};

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"the root moves", [&] { root->transform().localPosition.x += 2.0f; }},
      {"the middle turns", [&] { mid->transform().SetLocalEulerAngles({0, 0, 30}); }},
      {"the root grows", [&] { root->transform().localScale = {2, 2, 1}; }},
      {"the leaf moves in the world", [&] { leaf->transform().SetPosition({7, -1, 0}); }},
      {"the middle goes under another parent", [&] { mid->transform().SetParent(&other->transform(), false); }},
      {"the new parent moves", [&] { other->transform().localPosition.y = 5.0f; }},
      {"the middle comes out to the top", [&] { mid->transform().SetParent(nullptr, true); }},
      {"nothing changes", [] {}},
  };
  // Asked before the change between frames or inside a read-only pass (which checks each chain
  // once), then after it outside a pass or inside a new one.
  for (bool askedInPass : {false, true}) {
    for (bool answeredInPass : {false, true}) {
      for (const Change& c : changes) {
        SCOPED_TRACE(std::string(c.name) + (askedInPass ? ", asked in a pass" : "") +
                     (answeredInPass ? ", answered in a pass" : ""));
        uint64_t stampBefore = 0;
        {
          std::optional<Transform::ReadOnlyPass> pass;
          if (askedInPass) pass.emplace();
          (void)leaf->transform().LocalToWorldMatrix();
          (void)mid->transform().position();
          stampBefore = leaf->transform().WorldStamp();
        }
        const glm::mat4 before = Fresh(leaf->transform());
        c.apply();
        std::optional<Transform::ReadOnlyPass> pass;
        if (answeredInPass) pass.emplace();
        ExpectSame(leaf->transform().LocalToWorldMatrix(), Fresh(leaf->transform()));
        ExpectSame(mid->transform().LocalToWorldMatrix(), Fresh(mid->transform()));
        glm::vec3 p = glm::vec3(Fresh(leaf->transform())[3]);
        EXPECT_NEAR(leaf->transform().position().x, p.x, 1e-4f);
        EXPECT_NEAR(leaf->transform().position().y, p.y, 1e-4f);
        // What is derived from the world pose may be kept exactly while the stamp stays; and it
        // does stay while nothing changes.
        const bool sameStamp = leaf->transform().WorldStamp() == stampBefore;
        if (sameStamp) {
          EXPECT_EQ(before, Fresh(leaf->transform()));
        }
        if (std::string(c.name) == "nothing changes") {
          EXPECT_TRUE(sameStamp);
        }
      }
    }
  }
}

}  // namespace
