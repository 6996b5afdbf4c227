/*
 * Checks how emitting, simulating and stopping change the particle count, with time advanced by
 * hand through Simulate.
 */
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    World world;
    ParticleSystem& particles = world.CreateObject("Burst").AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstUpToTheLimit) {
    particles.burstCount(30);
    particles.maxParticles(40);

    particles.Play();
    EXPECT_EQ(particles.particleCount(), 30);
    // Another full burst would make 60, so only the 10 places left under the limit of 40 are
    // filled.
    particles.Play();
    EXPECT_EQ(particles.particleCount(), 40);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    particles.startLifetime({0.5f, 1.0f});
    particles.Emit(20);

    particles.Simulate(0.49f);
    EXPECT_EQ(particles.particleCount(), 20);
    // The two steps add up to 1.01 seconds, just past the longest lifetime of 1.0, so even the
    // longest-lived particle is gone.
    particles.Simulate(0.52f);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.isAlive());
}

TEST_F(ParticleSystemTest, StopWithClearRemovesTheLivingParticles) {
    particles.Emit(5);
    particles.Stop();
    EXPECT_EQ(particles.particleCount(), 5);
    particles.Stop(true);
    EXPECT_EQ(particles.particleCount(), 0);
}

}  // namespace
}  // namespace engine
