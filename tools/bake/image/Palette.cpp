/*
 * Reduces a histogram to at most the wanted number of colours by splitting the cluster with the
 * largest error again and again. Clusters are spans into one array of samples, which Divide
 * reorders in place, so that array must outlive them and keep its size. ChoosePalette then
 * averages each cluster and maps each colour to the nearest entry, which may come from another
 * cluster.
 */
#include "bake/image/Palette.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <ranges>
#include <span>

namespace {

struct Sample {
    uint32_t rgb;
    glm::dvec3 colour;
    double weight;
};

// Samples that will share one entry.
struct Cluster {
    std::span<Sample> samples;
    glm::dvec3 mean{0};
    glm::dvec3 error{0}; // the weighted squared distance from the mean, by channel

    // Needs at least one sample, or the mean would be divided by zero.
    explicit Cluster(std::span<Sample> members) : samples(members)
    {
        double weight = 0;
        for (const Sample& sample : samples) {
            mean += sample.colour * sample.weight;
            weight += sample.weight;
        }
        mean /= weight;
        // A single sample keeps an error of exactly 0, so rounding cannot make a cluster that
        // cannot be split look the worst.
        if (samples.size() > 1)
            for (const Sample& sample : samples)
                error += (sample.colour - mean) * (sample.colour - mean) * sample.weight;
    }

    double TotalError() const { return error.r + error.g + error.b; }
    int WidestChannel() const { return error.r >= std::max(error.g, error.b) ? 0 : error.g >= error.b ? 1 : 2; }
};

// Halves the worst cluster until there are enough.
std::vector<Cluster> Divide(std::span<Sample> samples, size_t count)
{
    std::vector<Cluster> clusters{Cluster(samples)};
    while (clusters.size() < count) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::TotalError);
        // If even the worst cluster has a single colour, there is nothing left to split, and fewer
        // clusters than asked for are returned.
        if (worst.samples.size() < 2)
            break;
        const int channel = worst.WidestChannel();
        // Splits at the mean, not at the middle sample: 10, 20 and 90 with equal weights have the
        // mean 40 and part into 10, 20 and 90 alone.
        const auto upper = std::ranges::partition(
            worst.samples, [&](const Sample& sample) { return sample.colour[channel] < worst.mean[channel]; });
        // Copied first because the next line overwrites worst. emplace_back comes last, as it may
        // move the clusters and leave the reference dangling.
        const std::span<Sample> all = worst.samples;
        worst = Cluster(all.first(all.size() - upper.size()));
        clusters.emplace_back(all.last(upper.size()));
    }
    return clusters;
}

uint8_t Nearest(const std::vector<Pixel>& colours, const glm::ivec3& colour)
{
    const auto distance = [&](Pixel entry) {
        const glm::ivec3 apart = colour - glm::ivec3(entry.r, entry.g, entry.b);
        return apart.r * apart.r + apart.g * apart.g + apart.b * apart.b;
    };
    return uint8_t(std::ranges::min(std::views::iota(size_t(0), colours.size()), {},
                                    [&](size_t i) { return distance(colours[i]); }));
}

} // namespace

Palette ChoosePalette(const Histogram& histogram, size_t size)
{
    Palette palette;
    if (histogram.empty())
        return palette;

    // An error shows as a band in a wide fill or a sky, and hardly at all on an edge: common colours count extra.
    std::vector<Sample> samples;
    // A colour with 100 pixels weighs about 398 times as much as one with a single pixel.
    for (const auto& [rgb, count] : histogram)
        samples.push_back({rgb, {rgb >> 16, rgb >> 8 & 255, rgb & 255}, std::pow(count, 1.3)});
    // The map's order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(samples, {}, &Sample::rgb);

    for (const Cluster& cluster : Divide(samples, size)) {
        const glm::dvec3 mean = glm::round(cluster.mean);
        palette.colours.push_back({uint8_t(mean.r), uint8_t(mean.g), uint8_t(mean.b), 255});
    }
    for (const Sample& sample : samples)
        palette.indexOf[sample.rgb] = Nearest(palette.colours, sample.colour);
    return palette;
}
