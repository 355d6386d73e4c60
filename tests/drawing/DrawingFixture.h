/*
 * Builds the shared scene for the drawing tests. kBox and kBumper are 13-point outlines whose
 * first two entries coincide at the reference point. Mirrored flips an outline's y, and Anchor
 * gives a value-initialized outline. Scene owns one ObjectStore and seven creators, all bound to
 * that store with ids 1 to 7. Named makes a polygon through the polygon creator and names it, so
 * tests can find it again by that name.
 */
#pragma once
// A small scene for the drawing tests: one store with a creator of each kind.

#include "drawing/Creator.h"
#include "drawing/ObjectStore.h"

#include <array>
#include <memory>

namespace tavro::test {

// The box outline: a 370 deep trapezoid, reference point near the top front.
inline constexpr std::array<IPoint, 13> kBox = {{{344, 200},
                                                 {344, 200},
                                                 {348, 213},
                                                 {356, 208},
                                                 {370, 168},
                                                 {370, 44},
                                                 {356, 5},
                                                 {348, 0},
                                                 {7, 42},
                                                 {0, 52},
                                                 {0, 160},
                                                 {7, 170},
                                                 {348, 213}}};

// The bumper: a 560 x 80 rectangle, reference point in the middle of the top.
inline constexpr std::array<IPoint, 13> kBumper = {{{280, 80},
                                                    {280, 80},
                                                    {560, 80},
                                                    {560, 80},
                                                    {560, 80},
                                                    {560, 80},
                                                    {560, 0},
                                                    {280, 0},
                                                    {0, 0},
                                                    {0, 80},
                                                    {0, 80},
                                                    {0, 80},
                                                    {0, 80}}};

// Works on a copy and negates only y, keeping x and point order. For example, {348, 213} becomes
// {348, -213}, and points 0 and 1 still coincide.
inline std::array<IPoint, 13> Mirrored(const std::array<IPoint, 13>& pts) {
    std::array<IPoint, 13> out = pts;
    for (IPoint& p : out)
        p.y = -p.y;
    return out;
}

// `return {}` value-initializes the array, so each of the 13 points is in its default-constructed
// state.
inline std::array<IPoint, 13> Anchor() {
    return {};
}

// The store is declared first because members initialize in declaration order, so it exists before
// any creator receives &store. Members are destroyed in reverse order, so the creators are
// released before the store.
struct Scene {
    ObjectStore store;
    std::shared_ptr<PolygonCreator> polygons =
        std::make_shared<PolygonCreator>("cdPolygons1", 1, &store);
    std::shared_ptr<GradPolygonCreator> gradients =
        std::make_shared<GradPolygonCreator>("cdGradPolygons1", 2, &store);
    // Each creator's id becomes the CreatorId of the objects it makes. ObjectStoreTest expects 3
    // for a line.
    std::shared_ptr<LineCreator> lines = std::make_shared<LineCreator>("cdLinhas", 3, &store);
    std::shared_ptr<TextCreator> texts = std::make_shared<TextCreator>("cdText1", 4, &store);
    std::shared_ptr<PointCreator> points =
        std::make_shared<PointCreator>("cdPointsCota", 5, &store);
    std::shared_ptr<DimLineCreator> dims = std::make_shared<DimLineCreator>("cdCotas", 6, &store);
    std::shared_ptr<RulerCreator> rulers = std::make_shared<RulerCreator>("cdScales1", 7, &store);

    // Goes through the polygon creator, so the new polygon lands in this scene's store with
    // creator id 1. The name is moved in and is what FindPolygon later matches.
    PolygonObject* Named(std::span<const IPoint> pts, std::string name) {
        PolygonObject* p = polygons->MakePolygon(pts);
        p->SetName(std::move(name));
        return p;
    }
};

} // namespace tavro::test
