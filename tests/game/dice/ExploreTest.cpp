/*
 * Throws the dice with settings taken from environment variables and prints the face counts, rest
 * times and chi-square for a person to read. The test body asserts nothing, so a pass says nothing
 * about fairness.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DiceFixture.h"
#include "engine/physics/BoxCollider.h"

using namespace dicetest;

// An unset variable gives the default, while text that is not a number reads as 0.
static float Env(const char* n, float d) {
    const char* v = std::getenv(n);
    return v ? std::atof(v) : d;
}

TEST_F(DiceTest, Explore) {
    int faces[7] = {};
    std::vector<float> rest;
    int notRested = 0;
    engine::LogCapture log;
    int N = (int)Env("N", 300);
    // Without SEED the throws run from the seed the fixture has already set.
    if (std::getenv("SEED")) engine::Random::InitState((unsigned long)Env("SEED", 1));
    for (auto* d : {dice->die1, dice->die2}) {
        d->throwForce.x = Env("FX", d->throwForce.x);
        d->throwForce.y = Env("FY", d->throwForce.y);
        d->rb->SetMass(Env("MASS", 1));
        d->rb->SetAngularDrag(Env("AD", 0.5));
        d->GetComponent<engine::BoxCollider>()->SetBounciness(Env("DB", 0.25));
        d->GetComponent<engine::BoxCollider>()->SetFriction(Env("DF", 0.5));
    }
    for (int i = 0; i < N; ++i) {
        Throw t = ThrowDice();
        // Such a throw is still counted in the faces and rest times below.
        if (!t.rested || !t.announced) ++notRested;
        faces[t.side1]++;
        faces[t.side2]++;
        rest.push_back(t.restAfter);
    }
    std::sort(rest.begin(), rest.end());
    std::printf("faces: %d %d %d %d %d %d  notRested %d timeouts %d\n", faces[1], faces[2],
                faces[3], faces[4], faces[5], faces[6], notRested, log.Count("still moving"));
    // Percentiles are read by index from the sorted times: for 300 throws, 150, 270, 297 and 299.
    // N must be at least 1.
    std::printf("rest median %.2f p90 %.2f p99 %.2f max %.2f\n", rest[N / 2], rest[N * 9 / 10],
                rest[N * 99 / 100], rest[N - 1]);
    double chi = 0, e = N * 2 / 6.0;
    for (int f = 1; f <= 6; ++f) chi += (faces[f] - e) * (faces[f] - e) / e;
    std::printf("chi2 %.2f\n", chi);
}
