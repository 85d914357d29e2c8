/*
 * Checks who owns a material and what it remembers. A renderer that is asked for its material
 * makes a copy of the shared one and keeps to it, while values set on a material outlive a change
 * to a shader that does not use them.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(Material, ARendererWritesOnlyToItsOwnCopy) {
    Driver driver(TestSettings());
    const auto shared = std::make_shared<Material>(*Shader::Find(Shader::kModel), "Mon_Slime");
    auto &hit = CreateNode("Hit").Add<MeshRenderer>(), &other = CreateNode("Other").Add<MeshRenderer>();
    hit.SetMaterial(shared);
    other.SetMaterial(shared);

    const Asset<Material> own = hit.GetMaterial();
    own->SetFloat("_flash", 1);
    EXPECT_EQ(own->Name(), "Mon_Slime");
    EXPECT_EQ(hit.GetMaterial(), own);
    EXPECT_EQ(other.GetMaterial()->GetFloat("_flash"), 0);

    // The copy took over the flash of 1 as it was then; the 0.5 written afterwards reaches only
    // the original.
    const Asset<Material> ofCopy = Instantiate(hit).SharedMaterials()[0];
    own->SetFloat("_flash", 0.5f);
    EXPECT_EQ(ofCopy->GetFloat("_flash"), 1) << "a copy of the node does not flash along";

    // Setting the shared material again leads to a new copy, but a material that is already the
    // renderer's own is kept as it is.
    hit.SetMaterial(shared);
    EXPECT_NE(hit.GetMaterial(), shared);
    hit.SetMaterial(own);
    EXPECT_EQ(hit.GetMaterial(), own);
    EXPECT_EQ(hit.GetMaterial(1), nullptr);
}

TEST(Material, KeepsItsValuesThroughAChangeOfShader) {
    const Color red{1, 0, 0, 0.2f};
    Material material(*Shader::Find(Shader::kModel));
    material.SetColor("_Color", red);
    material.SetFloat("_Die_Slide", 0.75f);
    material.SetFloat("_node_2690", 0.5f);
    material.SetFloat("_unheard_of", 3);
    // The look holds the opposite of the value: 1 - 0.75 = 0.25.
    EXPECT_EQ(material.GetLook().dissolved, 0.25f);

    material.SetShader(Shader::Find("Mobile/VertexLit"));
    EXPECT_FALSE(material.HasProperty("_Color"));
    EXPECT_EQ(material.GetLook().color, kWhite);
    EXPECT_EQ(material.GetLook().dissolved, 0);

    material.SetShader(Shader::Find(Shader::kDissolve));
    // An unknown shader leaves the former one in place, so the look is still that of the dissolve
    // shader, which takes its 0.5 from _node_2690 and not from _Die_Slide.
    material.SetShader(Shader::Find("Nonesuch"));
    EXPECT_EQ(material.GetLook().dissolved, 0.5f);
    EXPECT_EQ(material.GetLook().color, red);
}

}  // namespace
