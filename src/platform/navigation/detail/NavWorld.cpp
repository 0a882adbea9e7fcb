/*
 * Bakes triangles into a tiled Detour navigation mesh, cuts holes into it afterwards, and answers
 * nearest-point, ray and path queries on it. `Build` turns tiles into uncompressed layers on
 * several threads, stores them in the tile cache and makes the mesh, the query and the crowd from
 * them. Hole requests wait in the tile cache until `ApplyHoles` rebuilds the tiles they touch.
 * After a bake and after such a rebuild `MarkFloorConnected` decides anew which polygons are
 * walkable, and queries through `filter` see only those. `Raycast` and `PlanCorridor` share one
 * polygon buffer, so each overwrites what the other left there.
 */
#include "platform/navigation/detail/NavWorld.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstring>
#include <thread>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/math/Bounds.h"

namespace platform {

namespace {

constexpr int kTileCells = 64;  ///< Cells along a tile's side.
constexpr int kMaxLayersPerTile = 8;
constexpr int kMaxHoles = 512;
constexpr int kMaxCrowdAgents = 256;
constexpr int kQueryNodes = 4096;
constexpr int kMaxBakeThreads = 4;
// The other ten bits are left to Detour's salt, which tells a reused tile slot from what it held
// before.
constexpr int kPolygonRefBits = 22;  ///< Tile and polygon bits share these in a 32-bit reference.
constexpr int kMaxTileBits = 14;
constexpr int kMaxHoleUpdatePasses = 256;
constexpr float kMaxSimplificationError = 1.3f;  ///< World units that an outline may stray.
constexpr float kMinCrowdRadius = 2.f;  ///< World units; the crowd's grid must fit the widest obstacle stand-in.
/// World units round a point, level with it, where the mesh under it is looked for.
constexpr float kPlacementReach = 2.f;

/// Tiles are kept uncompressed: a level's tiles are small and rebuilding them must be quick.
struct PlainCompressor : dtTileCacheCompressor {
    // Copying needs no room beyond the input, and as no state is kept here the bake threads can
    // share one instance.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxSize,
                      int* compressedSize) override {
        if (bufferSize > maxSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Every rebuilt polygon starts walkable; the floor pass then takes islands away again.
struct FlagProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* /*areas*/, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) flags[i] = NavWorld::kWalkableFlag;
    }
};

/// The polygon nearest to a point among those that a box touches.
struct NearestQuery : dtPolyQuery {
    const dtNavMeshQuery* query = nullptr;
    const float* point = nullptr;
    dtPolyRef best = 0;
    float bestSqr = FLT_MAX;
    float nearest[3] = {};

    // Detour hands polygons over in batches, so the best so far lives in the members and carries
    // over from call to call. On a tie the first one found stays.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query->closestPointOnPoly(refs[i], point, closest, nullptr))) continue;
            const float sqr = dtVdistSqr(closest, point);
            if (sqr < bestSqr) {
                bestSqr = sqr;
                best = refs[i];
                dtVcopy(nearest, closest);
            }
        }
    }
};

/// One layer of a tile, as the tile cache stores it.
struct LayerData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

// Fewest bits that can number `value` things: 800 gives 10, since 512 is too few and 1024 is
// enough; 1 gives 0.
int Log2Ceiling(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

// Recast objects must go back through their own free functions. The overloads let one deleter
// serve all three types, so each early `continue` in the bake frees what it holds.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcHeightfieldLayerSet* layers) const { rcFreeHeightfieldLayerSet(layers); }
};

}  // namespace

// The tile cache keeps pointers to the allocator, the compressor and the process, so these must
// stay at one address for as long as it lives.
struct NavWorld::Helpers {
    dtTileCacheAlloc allocator;
    PlainCompressor compressor;
    FlagProcess process;
    // Set by each accepted hole request, cleared by `ApplyHoles` and `Clear`; while it is false
    // `ApplyHoles` leaves the mesh alone.
    bool holesChanged = false;
};

NavWorld::NavWorld() : helpers(std::make_unique<Helpers>()) {
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
}

NavWorld::~NavWorld() {
    // The Detour objects are held by raw pointers, so nothing else would free them.
    Clear();
}

void NavWorld::Clear() {
    // The crowd and the query point into the mesh, so they go before it. Detour's free functions
    // accept null, which lets this run after a bake that stopped half way, or twice in a row.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(tileCache);
    dtFreeNavMesh(navMesh);
    crowd = nullptr;
    query = nullptr;
    tileCache = nullptr;
    navMesh = nullptr;
    helpers->holesChanged = false;
}

bool NavWorld::Build(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices,
                     const NavMeshBuildSettings& newSettings) {
    // The old world goes first, so a bake that fails leaves no mesh rather than a stale one. Hole
    // references and crowd agents from before are void from here on.
    Clear();
    settings = newSettings;
    const int triangleCount = int(indices.size() / 3);
    if (triangleCount == 0) return false;

    Bounds bounds;
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    const float tileWorld = kTileCells * cs;
    // Rounded up so that the last tile covers the far edge: with cells of 0.25 a tile is 16 units
    // wide, and a level 100 units wide takes 7 tiles. At least one tile remains when the geometry
    // has no extent along an axis.
    const int tilesX = std::max(1, int(std::ceil((bounds.max.x - bounds.min.x) / tileWorld)));
    const int tilesZ = std::max(1, int(std::ceil((bounds.max.z - bounds.min.z) / tileWorld)));
    // Kept beyond the bake, because `NearestPolygon` cuts its search box to these bounds.
    dtVcopy(meshMin, &bounds.min.x);
    dtVcopy(meshMax, &bounds.max.x);

    rcConfig config{};
    config.cs = cs;
    config.ch = ch;
    config.walkableSlopeAngle = settings.maxSlope;
    // Each rounding errs towards the stricter agent: taller, wider and climbing less. A radius of
    // 0.5 with cells of 0.2 becomes 3 cells.
    config.walkableHeight = int(std::ceil(settings.agentHeight / ch));
    config.walkableClimb = int(std::floor(settings.maxClimb / ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / cs));
    config.tileSize = kTileCells;
    // The border lets a tile see its neighbours' geometry, so that erosion and filters give the
    // same result on both sides of a seam. A radius of 3 cells gives a border of 6 and a field of
    // 64 + 12 = 76 cells a side.
    config.borderSize = config.walkableRadius + 3;
    config.width = kTileCells + 2 * config.borderSize;
    config.height = config.width;

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, meshMin);
    cacheParams.cs = cs;
    cacheParams.ch = ch;
    cacheParams.width = kTileCells;
    cacheParams.height = kTileCells;
    // The tile cache takes these three in world units, unlike `rcConfig` above, which counts
    // cells.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.maxClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
    cacheParams.maxObstacles = kMaxHoles;
    tileCache = dtAllocTileCache();
    if (!tileCache ||
        dtStatusFailed(tileCache->init(&cacheParams, &helpers->allocator, &helpers->compressor, &helpers->process))) {
        Clear();
        return false;
    }

    // More tiles leave fewer polygons for each: 100 tiles of 8 layers need 10 bits, which makes
    // room for 1024 tiles of up to 4096 polygons. The cap of 14 bits keeps at least 256 polygons a
    // tile.
    const int tileBits = std::min(Log2Ceiling(tilesX * tilesZ * kMaxLayersPerTile), kMaxTileBits);
    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, meshMin);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (kPolygonRefBits - tileBits);
    navMesh = dtAllocNavMesh();
    if (!navMesh || dtStatusFailed(navMesh->init(&meshParams))) {
        Clear();
        return false;
    }

    // Ground counts by how level it is, whichever way a triangle winds: colliders are closed solids, so a face that
    // points down is always capped by one that points up.
    const float minUp = std::cos(settings.maxSlope * kDegToRad);
    // Slopes and boxes are worked out once, before the threads start; the workers only read them.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount));
    std::vector<Bounds> triangleBounds(static_cast<size_t>(triangleCount));
    for (int t = 0; t < triangleCount; ++t) {
        const Vec3& a = vertices[indices[3 * t]];
        const Vec3& b = vertices[indices[3 * t + 1]];
        const Vec3& c = vertices[indices[3 * t + 2]];
        const Vec3 normal = Normalize(cross(b - a, c - a));
        // With a slope limit of 45 degrees `minUp` is about 0.71, so a face tilted by 30 degrees
        // (0.87) is ground and one tilted by 60 (0.5) is not. Steep faces are still rasterised,
        // since they must block the way.
        areas[size_t(t)] = std::abs(normal.y) >= minUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
        triangleBounds[size_t(t)] = Bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }

    // Tiles rasterise independently, so the bake spreads them over a few threads and adds them in tile order.
    const int tileCount = tilesX * tilesZ;
    // Sized before the threads start and never resized, and each worker writes only to the entry
    // of the tile it took, so no lock is needed.
    std::vector<std::vector<LayerData>> tileLayers(static_cast<size_t>(tileCount));
    std::atomic<int> nextTile = 0;
    // Recast reads the vertices as one run of floats, three to a vertex, which relies on `Vec3`
    // being packed.
    const float* vertexData = &vertices[0].x;
    const float border = float(config.borderSize) * cs;
    auto work = [&] {
        // Each worker has its own context, with logging and timers off.
        rcContext context(false);
        std::vector<int> tileTriangles;
        std::vector<unsigned char> tileAreas;
        // The atomic counter gives each tile to exactly one worker, and a worker that drew quick
        // tiles simply takes more of them.
        for (int tile = nextTile++; tile < tileCount; tile = nextTile++) {
            // Tiles are numbered row by row along x: with 4 tiles in a row, tile 9 is column 1 of
            // row 2.
            const int tx = tile % tilesX;
            const int tz = tile / tilesX;
            // The box includes the border on x and z. In height each tile spans the whole mesh, so
            // cell heights count from the same base everywhere.
            float tileMin[3] = {meshMin[0] + float(tx) * tileWorld - border, meshMin[1],
                                meshMin[2] + float(tz) * tileWorld - border};
            float tileMax[3] = {meshMin[0] + float(tx + 1) * tileWorld + border, meshMax[1],
                                meshMin[2] + float(tz + 1) * tileWorld + border};
            tileTriangles.clear();
            tileAreas.clear();
            for (int t = 0; t < triangleCount; ++t) {
                const Bounds& box = triangleBounds[size_t(t)];
                // Only x and z matter, as the tile takes in the full height. A triangle in the
                // border belongs to several tiles, and one that just touches the box is kept.
                if (box.min.x > tileMax[0] || box.max.x < tileMin[0] || box.min.z > tileMax[2] ||
                    box.max.z < tileMin[2]) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) tileTriangles.push_back(int(indices[3 * t + k]));
                tileAreas.push_back(areas[size_t(t)]);
            }
            // A tile without geometry gets no layers and so no mesh; the same goes for a tile
            // where a later step fails, while the other tiles go on.
            if (tileAreas.empty()) continue;

            std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
            if (!solid ||
                !rcCreateHeightfield(&context, *solid, config.width, config.height, tileMin, tileMax, cs, ch) ||
                !rcRasterizeTriangles(&context, vertexData, int(vertices.size()), tileTriangles.data(),
                                      tileAreas.data(), int(tileAreas.size()), *solid, config.walkableClimb)) {
                continue;
            }
            // This filter comes first because it turns low steps walkable again and would
            // otherwise undo the ledge filter, which must have the last word on drops.
            rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
            rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

            std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
            // Erosion moves the walkable area in from walls and ledges by the agent's radius.
            // Paths can then treat the agent as a point.
            if (!compact ||
                !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
                !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
                continue;
            }
            // The full heightfield is no longer needed; freeing it here lowers the peak memory, as
            // several tiles are in work at once.
            solid.reset();
            // A cached tile is a flat grid with one height per cell, so floors that lie above each
            // other must be split into layers.
            std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
            if (!layers ||
                !rcBuildHeightfieldLayers(&context, *compact, config.borderSize, config.walkableHeight, *layers)) {
                continue;
            }
            // Layers past the limit are dropped, because the tile cache and the mesh are sized for
            // that many per tile.
            for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // The tile cache calls its second grid axis y; here it runs along the world's z.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                // The header stores cell counts in bytes. The layer no longer has the border, so
                // its 64 cells fit; `kTileCells` must stay below 256.
                header.width = (unsigned char)layer.width;
                header.height = (unsigned char)layer.height;
                header.minx = (unsigned char)layer.minx;
                header.maxx = (unsigned char)layer.maxx;
                header.miny = (unsigned char)layer.miny;
                header.maxy = (unsigned char)layer.maxy;
                header.hmin = (unsigned short)layer.hmin;
                header.hmax = (unsigned short)layer.hmax;
                LayerData data;
                if (dtStatusSucceed(dtBuildTileCacheLayer(&helpers->compressor, &header, layer.heights, layer.areas,
                                                          layer.cons, &data.bytes, &data.size))) {
                    tileLayers[size_t(tile)].push_back(data);
                }
            }
        }
    };
    // `hardware_concurrency` may return 0, which becomes one thread. With 8 cores and 3 tiles the
    // result is 3. The calling thread works too, so one fewer is started.
    const int threadCount =
        std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(kMaxBakeThreads, tileCount));
    std::vector<std::thread> threads;
    for (int i = 1; i < threadCount; ++i) threads.emplace_back(work);
    work();
    // The workers refer to locals of this call, and `tileLayers` may be read only once they have
    // all finished.
    for (std::thread& thread : threads) thread.join();
    for (const auto& layers : tileLayers) {
        for (const LayerData& data : layers) {
            // On success the flag hands the bytes to the tile cache, which frees them later; on
            // failure they are still ours to free.
            if (dtStatusFailed(tileCache->addTile(data.bytes, data.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                dtFree(data.bytes);
            }
        }
    }
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) tileCache->buildNavMeshTilesAt(tx, tz, navMesh);
    }

    query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(navMesh, kQueryNodes))) {
        Clear();
        return false;
    }
    // Needs all tiles in place, since the flood follows links from one tile to the next.
    MarkFloorConnected();
    MakeCrowd();
    return true;
}

Vec3 NavWorld::PlacementReach() const {
    // Upwards and downwards the search reaches one agent height, so a point given at the agent's
    // head still finds the ground at its feet.
    return {kPlacementReach, settings.agentHeight, kPlacementReach};
}

void NavWorld::MakeCrowd() {
    crowd = dtAllocCrowd();
    // Four agent radii, but no less than the minimum: a radius of 0.4 gives 1.6 and so 2, a radius
    // of 1 gives 4.
    crowd->init(kMaxCrowdAgents, std::max(kMinCrowdRadius, 4.f * settings.agentRadius), navMesh);
    // The crowd plans with a filter of its own, which must match `filter` so that agents and path
    // queries agree on what is ground.
    crowd->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
    crowd->getEditableFilter(0)->setExcludeFlags(0);
}

// Works in two passes: the first flags the polygons at floor height and clears all other ground,
// the second floods from the flagged ones across links. The first pass overwrites old flags, so it
// can run again after any rebuild.
void NavWorld::MarkFloorConnected() {
    const dtNavMesh& mesh = *navMesh;
    floodQueue.clear();
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            float low = FLT_MAX;
            float high = -FLT_MAX;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float y = tile->verts[poly.verts[v] * 3 + 1];
                low = std::min(low, y);
                high = std::max(high, y);
            }
            const dtPolyRef ref = base | dtPolyRef(p);
            // The polygon's height range must meet the floor's, widened by a climb either way.
            // With the floor at 0 and a climb of 0.5, a ramp from 0.3 to 2 is a seed, while a
            // platform at 1 counts only if links lead to it.
            const bool onFloor =
                low <= settings.floorHeight + settings.maxClimb && high >= settings.floorHeight - settings.maxClimb;
            navMesh->setPolyFlags(ref, onFloor ? kWalkableFlag : 0);
            if (onFloor) floodQueue.push_back(ref);
        }
    }
    // The queue grows while it is walked, so an index is used rather than iterators.
    for (size_t head = 0; head < floodQueue.size(); ++head) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // The unchecked lookup is enough: the references were just read from this mesh, and no
        // tile changes during the flood.
        mesh.getTileAndPolyByRefUnsafe(floodQueue[head], &tile, &poly);
        for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            unsigned short flags = 0;
            // A flag that is already set doubles as the mark for visited. Each polygon thus enters
            // the queue once at most, and the flood ends even where links form loops.
            if (!neighbour || dtStatusFailed(navMesh->getPolyFlags(neighbour, &flags)) || flags != 0) continue;
            navMesh->setPolyFlags(neighbour, kWalkableFlag);
            floodQueue.push_back(neighbour);
        }
    }
}

dtObstacleRef NavWorld::AddCylinderHole(const Vec3& bottomCenter, float radius, float height) {
    if (!tileCache) return 0;
    // Holes are cut after the walls were moved in by the agent's radius, so they grow by it too. They reach a step
    // lower, so that a shape resting on the ground cuts the ground.
    const float grown = radius + settings.agentRadius;
    // The top stays where it was: a cylinder of height 2 standing at 0, with a climb of 0.5, now
    // runs from -0.5 up to 2.
    const Vec3 bottom = bottomCenter - Vec3(0.f, settings.maxClimb, 0.f);
    const float tall = height + settings.maxClimb;
    dtObstacleRef ref = 0;
    dtStatus status = tileCache->addObstacle(&bottom.x, grown, tall, &ref);
    // The tile cache's request queue has a fixed size. When it is full, the waiting requests are
    // carried out to empty it and this one is tried once more. Adding a hole can therefore already
    // change the mesh and void polygon references.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyHoles();
        status = tileCache->addObstacle(&bottom.x, grown, tall, &ref);
    }
    if (dtStatusFailed(status)) return 0;
    helpers->holesChanged = true;
    return ref;
}

dtObstacleRef NavWorld::AddBoxHole(const Vec3& center, const Vec3& halfSize, float yawDegrees) {
    if (!tileCache) return 0;
    // Half the climb goes into the half height and half into lowering the centre, so only the
    // bottom moves. A box from 0 to 2 with a climb of 0.5 gets centre 0.75 and half height 1.25,
    // which spans -0.5 to 2.
    const Vec3 grown = halfSize + Vec3(settings.agentRadius, settings.maxClimb / 2.f, settings.agentRadius);
    const Vec3 lowered = center - Vec3(0.f, settings.maxClimb / 2.f, 0.f);
    const float yaw = yawDegrees * kDegToRad;
    dtObstacleRef ref = 0;
    dtStatus status = tileCache->addBoxObstacle(&lowered.x, &grown.x, yaw, &ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyHoles();
        status = tileCache->addBoxObstacle(&lowered.x, &grown.x, yaw, &ref);
    }
    if (dtStatusFailed(status)) return 0;
    helpers->holesChanged = true;
    return ref;
}

void NavWorld::RemoveHole(dtObstacleRef ref) {
    // Zero, the result of a hole that could not be cut, is accepted and ignored, so callers need
    // not check for it.
    if (!tileCache || !ref) return;
    dtStatus status = tileCache->removeObstacle(ref);
    // Removals share the queue with additions and can find it full in the same way.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyHoles();
        status = tileCache->removeObstacle(ref);
    }
    if (dtStatusSucceed(status)) helpers->holesChanged = true;
}

bool NavWorld::ApplyHoles() {
    if (!tileCache || !helpers->holesChanged) return false;
    helpers->holesChanged = false;
    bool upToDate = false;
    // One `update` call rebuilds at most one tile, so it is repeated until the cache reports that
    // nothing is left, within a fixed number of passes.
    for (int pass = 0; pass < kMaxHoleUpdatePasses && !upToDate; ++pass) tileCache->update(0.f, navMesh, &upToDate);
    // Rebuilt tiles come back with every polygon walkable, and a hole may have cut off ground or
    // opened it again, so connection to the floor is worked out afresh for the whole mesh.
    MarkFloorConnected();
    return true;
}

// `nearest` is written only when a polygon is found. Without a mesh, or for a point that is not
// finite, the result is zero.
dtPolyRef NavWorld::NearestPolygon(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const {
    if (!query || !IsFinite(point)) return 0;
    // The search box is cut to the mesh, so that an unbounded reach stays a finite box.
    float low[3];
    float high[3];
    for (int axis = 0; axis < 3; ++axis) {
        // On a mesh from 0 to 100 an infinite reach becomes -1 to 101. The margin of one unit
        // keeps the box from being flat where the mesh is.
        low[axis] = std::max(point[axis] - halfExtents[axis], meshMin[axis] - 1.f);
        high[axis] = std::min(point[axis] + halfExtents[axis], meshMax[axis] + 1.f);
        // The cut box is empty when the reach ends short of the mesh on this axis.
        if (low[axis] > high[axis]) return 0;
    }
    float center[3];
    float half[3];
    for (int axis = 0; axis < 3; ++axis) {
        center[axis] = (low[axis] + high[axis]) / 2.f;
        half[axis] = (high[axis] - low[axis]) / 2.f;
    }
    NearestQuery nearestQuery;
    nearestQuery.query = query;
    nearestQuery.point = &point.x;
    query->queryPolygons(center, half, &filter, &nearestQuery);
    if (!nearestQuery.best) return 0;
    // The box picks polygons by their bounds, so the nearest point of one may still lie outside it.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(nearestQuery.nearest[axis] - point[axis]) > halfExtents[axis]) return 0;
    }
    nearest = Vec3(nearestQuery.nearest[0], nearestQuery.nearest[1], nearestQuery.nearest[2]);
    return nearestQuery.best;
}

bool NavWorld::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) {
    hit = {};
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!query || !(maxDistance >= 0.f)) return false;
    Vec3 nearest;
    if (!NearestPolygon(point, Vec3(maxDistance), nearest)) return false;
    const float distance = Distance(point, nearest);
    // The search used a cube, but the limit is a sphere: with a reach of 4, a point off by 3 and 4
    // on two axes lies in the cube yet is 5 away.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

// True means that the way is blocked. A start away from the mesh counts as blocked on the spot,
// with distance 0 and no normal.
bool NavWorld::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    hit = {};
    // A ray starts only from a point that an agent standing there would cover.
    const float onMesh = settings.agentRadius + settings.cellSize;
    Vec3 start;
    const dtPolyRef startRef = NearestPolygon(from, {onMesh, settings.agentHeight, onMesh}, start);
    if (!startRef || !IsFinite(to)) {
        hit.position = from;
        hit.distance = 0.f;
        hit.hit = true;
        return true;
    }
    dtRaycastHit rayHit{};
    // Detour records the polygons crossed in the shared buffer, so a corridor planned earlier must
    // be used or copied before a ray is cast.
    rayHit.path = pathPolygons;
    rayHit.maxPath = kMaxPathPolygons;
    query->raycast(startRef, &start.x, &to.x, &filter, 0, &rayHit);
    // Detour reports a ray that reaches its end with this value; otherwise `t` is the fraction of
    // the way, so 0.25 on a walk of 10 units stops at 2.5.
    if (rayHit.t == FLT_MAX) {
        hit.position = to;
        hit.distance = Distance(start, to);
        return false;
    }
    const Vec3 direction = to - start;
    hit.position = start + direction * rayHit.t;
    hit.normal = Vec3(rayHit.hitNormal[0], 0.f, rayHit.hitNormal[2]);
    // The normal is turned to face the side that the ray came from.
    if (dot(hit.normal, direction) > 0.f) hit.normal = -hit.normal;
    hit.distance = Distance(start, hit.position);
    hit.hit = true;
    return true;
}

// Starts from a polygon the caller already knows, while the goal is first moved onto the mesh.
// `end` is set only for a complete or partial corridor.
PathStatus NavWorld::PlanCorridor(dtPolyRef startRef, const Vec3& start, const Vec3& goal, Vec3& end, int& count) {
    count = 0;
    Vec3 goalOnMesh;
    const dtPolyRef endRef = NearestPolygon(goal, PlacementReach(), goalOnMesh);
    // `NearestPolygon` gives zero without a mesh, so `query` is not touched below in that case.
    if (!startRef || !endRef) return PathStatus::Invalid;
    if (dtStatusFailed(query->findPath(startRef, endRef, &start.x, &goalOnMesh.x, &filter, pathPolygons, &count,
                                       kMaxPathPolygons)) ||
        count == 0) {
        count = 0;
        return PathStatus::Invalid;
    }
    // Detour returns the way to the polygon closest to an unreachable goal, or as much as the
    // buffer holds. The walk then ends at the point of that last polygon nearest to the goal.
    if (pathPolygons[count - 1] != endRef) {
        query->closestPointOnPoly(pathPolygons[count - 1], &goalOnMesh.x, &end.x, nullptr);
        return PathStatus::Partial;
    }
    end = goalOnMesh;
    return PathStatus::Complete;
}

bool NavWorld::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    path.corners.clear();
    path.status = PathStatus::Invalid;
    Vec3 start;
    const dtPolyRef startRef = NearestPolygon(from, PlacementReach(), start);
    Vec3 end;
    int count = 0;
    path.status = PlanCorridor(startRef, start, to, end, count);
    if (path.status == PathStatus::Invalid) return false;
    int cornerCount = 0;
    // Pulls the corridor tight into corner points, the start and the end among them. This call
    // limits them to what `straightPath` holds.
    query->findStraightPath(&start.x, &end.x, pathPolygons, count, straightPath, nullptr, nullptr, &cornerCount,
                            kMaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(straightPath[3 * i], straightPath[3 * i + 1], straightPath[3 * i + 2]);
    }
    return true;
}

// Sums the distances between corners: (0,0,0), (3,0,0), (3,0,4) make 3 + 4 = 7. It overwrites
// `straightPath` but leaves `pathPolygons` alone, so the corridor may be the planned one.
float NavWorld::CorridorLength(const Vec3& start, const Vec3& end, const dtPolyRef* corridor, int count) {
    if (!query || count == 0) return 0.f;
    int cornerCount = 0;
    query->findStraightPath(&start.x, &end.x, corridor, count, straightPath, nullptr, nullptr, &cornerCount,
                            kMaxPathPolygons);
    float length = 0.f;
    Vec3 previous = start;
    for (int i = 0; i < cornerCount; ++i) {
        const Vec3 corner(straightPath[3 * i], straightPath[3 * i + 1], straightPath[3 * i + 2]);
        length += Distance(previous, corner);
        previous = corner;
    }
    // A full buffer may have cut the corners short, so the rest is counted as a straight line,
    // which makes the length a lower bound.
    if (cornerCount == kMaxPathPolygons) length += Distance(previous, end);
    return length;
}

}  // namespace platform
