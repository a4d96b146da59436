#include "content/levels/TrackTheme.h"

#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

std::vector<TrackTheme> MakeThemes() {
    std::vector<TrackTheme> themes;
    TrackTheme t;

    // High roads over the void: kickers, drops, nothing to lean on.
    t = {};
    t.league = League::Skydrive; t.name = "Skydrive"; t.width = 10.0f;
    t.minTurnRadius = 50.0f; t.maxTurnRadius = 140.0f; t.maxTurnAngle = 75.0f; t.maxSlope = 6.0f;
    t.baseHeight = 220.0f; t.jumps = true; t.sceneryKinds = {"Cloud", "FloatingRock", "Balloon"};
    t.sceneryOffset = 25.0f;
    t.skyBoxMaterial = "Skyboxes/Skydrive"; t.skyTop = {0.16f, 0.42f, 0.92f, 1}; t.skyHorizon = {0.85f, 0.93f, 1.0f, 1};
    t.ambient = {0.62f, 0.7f, 0.82f, 1}; t.fog = true; t.fogColor = {0.82f, 0.9f, 1.0f, 1}; t.fogStart = 120.0f;
    t.fogEnd = 420.0f; t.drawDistance = 450.0f;
    t.roadColor = {0.42f, 0.46f, 0.58f, 1}; t.wallColor = {0.95f, 0.95f, 1.0f, 1};
    t.sceneryColors = {{1.0f, 1.0f, 1.0f, 1}, {0.55f, 0.45f, 0.4f, 1}, {0.95f, 0.35f, 0.3f, 1}};
    themes.push_back(t);

    // Neon city boulevards at night: walls, medium bends.
    t = {};
    t.league = League::Vibes; t.name = "Vibes"; t.width = 11.0f;
    t.minTurnRadius = 35.0f; t.maxTurnRadius = 90.0f; t.maxTurnAngle = 90.0f; t.maxSlope = 3.0f; t.maxBank = 4.0f;
    t.walls = true; t.sceneryKinds = {"NeonTower", "Billboard", "PalmLight"};
    t.skyBoxMaterial = "Skyboxes/Vibes"; t.skyTop = {0.08f, 0.02f, 0.2f, 1}; t.skyHorizon = {0.85f, 0.25f, 0.6f, 1};
    t.ambient = {0.35f, 0.25f, 0.5f, 1}; t.fog = true; t.fogColor = {0.3f, 0.12f, 0.35f, 1}; t.fogStart = 80.0f;
    t.fogEnd = 300.0f; t.drawDistance = 350.0f;
    t.roadColor = {0.16f, 0.12f, 0.22f, 1}; t.wallColor = {0.95f, 0.2f, 0.75f, 1};
    t.sceneryColors = {{0.2f, 0.9f, 1.0f, 1}, {1.0f, 0.3f, 0.8f, 1}, {0.6f, 0.3f, 1.0f, 1}};
    t.groundColor = {0.12f, 0.1f, 0.16f, 1};
    themes.push_back(t);

    // Pipes: the seven points lie on an arc, the road curls up at the edges.
    t = {};
    t.league = League::Waterslides; t.name = "Waterslides"; t.width = 9.0f; t.pipeRadius = 6.5f;
    t.minTurnRadius = 40.0f; t.maxTurnRadius = 100.0f; t.maxTurnAngle = 100.0f; t.maxSlope = 7.0f; t.maxBank = 8.0f;
    t.baseHeight = 12.0f; t.straightChance = 0.15f; t.sceneryKinds = {"Palm", "Pool", "Umbrella"};
    t.skyBoxMaterial = "Skyboxes/Waterslides"; t.skyTop = {0.1f, 0.55f, 0.95f, 1}; t.skyHorizon = {0.75f, 0.95f, 1.0f, 1};
    t.ambient = {0.7f, 0.8f, 0.85f, 1}; t.drawDistance = 380.0f;
    t.roadColor = {0.2f, 0.65f, 0.95f, 1}; t.wallColor = {1.0f, 1.0f, 1.0f, 1};
    t.sceneryColors = {{0.2f, 0.7f, 0.3f, 1}, {0.3f, 0.85f, 0.95f, 1}, {1.0f, 0.85f, 0.3f, 1}};
    t.groundColor = {0.2f, 0.55f, 0.85f, 1};
    themes.push_back(t);

    // Banked bends and steep climbs.
    t = {};
    t.league = League::Xtreme; t.name = "Xtreme"; t.width = 10.0f;
    t.minTurnRadius = 40.0f; t.maxTurnRadius = 90.0f; t.maxTurnAngle = 110.0f; t.maxSlope = 12.0f; t.maxBank = 20.0f;
    t.straightChance = 0.2f; t.baseHeight = 30.0f; t.sceneryKinds = {"Rock", "Flag", "Tyres"};
    t.skyBoxMaterial = "Skyboxes/Xtreme"; t.skyTop = {0.55f, 0.35f, 0.2f, 1}; t.skyHorizon = {0.98f, 0.78f, 0.5f, 1};
    t.ambient = {0.72f, 0.6f, 0.5f, 1}; t.fog = true; t.fogColor = {0.95f, 0.8f, 0.6f, 1}; t.fogStart = 90.0f;
    t.fogEnd = 330.0f;
    t.roadColor = {0.45f, 0.36f, 0.3f, 1}; t.wallColor = {0.9f, 0.45f, 0.2f, 1};
    t.sceneryColors = {{0.6f, 0.45f, 0.35f, 1}, {0.95f, 0.2f, 0.15f, 1}, {0.15f, 0.15f, 0.15f, 1}};
    t.groundColor = {0.8f, 0.62f, 0.42f, 1};
    themes.push_back(t);

    // Gentle rolling hills between trees and hedges.
    t = {};
    t.league = League::Lawn; t.name = "Lawn"; t.width = 10.0f;
    t.minTurnRadius = 45.0f; t.maxTurnRadius = 120.0f; t.maxTurnAngle = 80.0f; t.maxSlope = 5.0f; t.maxBank = 3.0f;
    t.sceneryKinds = {"Tree", "Hedge", "Flowerbed", "Gnome"};
    t.skyBoxMaterial = "Skyboxes/Lawn"; t.skyTop = {0.3f, 0.6f, 0.95f, 1}; t.skyHorizon = {0.9f, 0.96f, 0.9f, 1};
    t.ambient = {0.6f, 0.7f, 0.55f, 1};
    t.roadColor = {0.35f, 0.36f, 0.38f, 1}; t.wallColor = {0.95f, 0.95f, 0.95f, 1};
    t.sceneryColors = {{0.25f, 0.6f, 0.25f, 1}, {0.2f, 0.5f, 0.2f, 1}, {0.95f, 0.5f, 0.7f, 1}, {0.9f, 0.25f, 0.2f, 1}};
    t.groundColor = {0.35f, 0.65f, 0.3f, 1};
    themes.push_back(t);

    // Harbour quays: sharp turns between containers, walls by the water.
    t = {};
    t.league = League::Dock; t.name = "Dock"; t.width = 11.0f;
    t.minTurnRadius = 30.0f; t.maxTurnRadius = 60.0f; t.maxTurnAngle = 90.0f; t.maxSlope = 2.0f;
    t.straightChance = 0.5f; t.minStraight = 40.0f; t.maxStraight = 120.0f; t.baseHeight = 3.0f; t.walls = true;
    t.sceneryKinds = {"Container", "Crane", "Bollard"};
    t.skyBoxMaterial = "Skyboxes/Dock"; t.skyTop = {0.45f, 0.55f, 0.65f, 1}; t.skyHorizon = {0.8f, 0.82f, 0.85f, 1};
    t.ambient = {0.55f, 0.58f, 0.62f, 1}; t.fog = true; t.fogColor = {0.75f, 0.78f, 0.82f, 1}; t.fogStart = 60.0f;
    t.fogEnd = 250.0f; t.drawDistance = 300.0f;
    t.roadColor = {0.28f, 0.29f, 0.31f, 1}; t.wallColor = {0.95f, 0.75f, 0.15f, 1};
    t.sceneryColors = {{0.85f, 0.3f, 0.2f, 1}, {0.2f, 0.45f, 0.8f, 1}, {0.95f, 0.8f, 0.2f, 1}};
    t.groundColor = {0.25f, 0.4f, 0.5f, 1};
    themes.push_back(t);

    // Slow sweeping curves through the stars.
    t = {};
    t.league = League::Space; t.name = "Space"; t.width = 12.0f;
    t.minTurnRadius = 150.0f; t.maxTurnRadius = 320.0f; t.maxTurnAngle = 60.0f; t.maxSlope = 4.0f; t.maxBank = 10.0f;
    t.straightChance = 0.15f; t.baseHeight = 500.0f; t.sceneryKinds = {"Planet", "Asteroid", "Satellite"};
    t.sceneryOffset = 40.0f;
    t.skyBoxMaterial = "Skyboxes/Space"; t.skyTop = {0.01f, 0.01f, 0.04f, 1}; t.skyHorizon = {0.1f, 0.05f, 0.2f, 1};
    t.ambient = {0.3f, 0.3f, 0.45f, 1}; t.drawDistance = 600.0f;
    t.roadColor = {0.22f, 0.24f, 0.4f, 1}; t.wallColor = {0.3f, 0.9f, 1.0f, 1};
    t.sceneryColors = {{0.75f, 0.45f, 0.9f, 1}, {0.55f, 0.5f, 0.5f, 1}, {0.85f, 0.85f, 0.9f, 1}};
    themes.push_back(t);

    // Candy land: wavy hills and S-bends.
    t = {};
    t.league = League::Candy; t.name = "Candy"; t.width = 10.0f;
    t.minTurnRadius = 35.0f; t.maxTurnRadius = 80.0f; t.maxTurnAngle = 70.0f; t.maxSlope = 8.0f; t.maxBank = 6.0f;
    t.straightChance = 0.1f; t.baseHeight = 5.0f; t.sceneryKinds = {"Lollipop", "CandyCane", "Cupcake"};
    t.skyBoxMaterial = "Skyboxes/Candy"; t.skyTop = {0.95f, 0.6f, 0.8f, 1}; t.skyHorizon = {1.0f, 0.9f, 0.95f, 1};
    t.ambient = {0.85f, 0.7f, 0.8f, 1};
    t.roadColor = {0.95f, 0.55f, 0.7f, 1}; t.wallColor = {1.0f, 1.0f, 1.0f, 1};
    t.sceneryColors = {{1.0f, 0.4f, 0.6f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.6f, 0.9f, 0.8f, 1}};
    t.groundColor = {0.98f, 0.85f, 0.9f, 1};
    themes.push_back(t);

    // Long straights beside the tracks, with level crossings.
    t = {};
    t.league = League::Railway; t.name = "Railway"; t.width = 10.0f;
    t.minTurnRadius = 80.0f; t.maxTurnRadius = 200.0f; t.maxTurnAngle = 45.0f; t.maxSlope = 2.0f;
    t.straightChance = 0.7f; t.minStraight = 120.0f; t.maxStraight = 300.0f; t.levelCrossings = true;
    t.sceneryKinds = {"Signal", "TelegraphPole", "Station"};
    t.skyBoxMaterial = "Skyboxes/Railway"; t.skyTop = {0.35f, 0.55f, 0.85f, 1}; t.skyHorizon = {0.95f, 0.88f, 0.75f, 1};
    t.ambient = {0.65f, 0.62f, 0.55f, 1}; t.fog = true; t.fogColor = {0.9f, 0.86f, 0.78f, 1}; t.fogStart = 150.0f;
    t.fogEnd = 500.0f; t.drawDistance = 500.0f;
    t.roadColor = {0.36f, 0.34f, 0.33f, 1}; t.wallColor = {0.85f, 0.85f, 0.8f, 1};
    t.sceneryColors = {{0.85f, 0.2f, 0.15f, 1}, {0.45f, 0.32f, 0.2f, 1}, {0.75f, 0.7f, 0.6f, 1}};
    t.groundColor = {0.55f, 0.65f, 0.35f, 1};
    themes.push_back(t);
    return themes;
}

} // namespace

const std::vector<TrackTheme>& TrackTheme::All() {
    static const std::vector<TrackTheme> themes = MakeThemes();
    return themes;
}

const TrackTheme& TrackTheme::ForLeague(League league) {
    if (const TrackTheme* theme = Find(league)) return *theme;
    throw std::invalid_argument("no track theme for this league");
}

const TrackTheme* TrackTheme::Find(League league) {
    for (const TrackTheme& theme : All())
        if (theme.league == league) return &theme;
    return nullptr;
}

} // namespace Tarvo::Velorun
