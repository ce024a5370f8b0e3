#include "results/Report.h"

#include <algorithm>

namespace orx::results {

namespace {

using model::formatTemplate;

// Fonts of the page, as fractions of the page width.
constexpr double kTitleFont = 0.039;
constexpr double kHeadingFont = 0.02;
constexpr double kBodyFont = 0.015;
constexpr double kIdentityFont = 0.011;
// Spacing of consecutive lines, as a fraction of the page height.
constexpr double kLineStep = 0.011;

// Columns of the page (fractions of W).
constexpr double kLeftColumn = 0.09;
constexpr double kMiddleColumn = 0.43;
constexpr double kDefinitionsColumn = 0.61;
constexpr double kSideColumn = 0.7;
constexpr double kRightEdge = 0.96;

class PageBuilder {
public:
    explicit PageBuilder(ReportPage& page)
        : page_(page) {}

    void text(double x, double y, double font, std::string text, bool bold = false,
              double maxWidth = 0.0) {
        page_.texts.push_back({x, y, font, 0.0, maxWidth, bold, std::move(text), 0});
    }

    // Lines one below the other from y, at the body font, kept within
    // maxWidth; as one block of one size, or each line on its own.
    void lines(double x, double y, const std::vector<std::string>& lines, double maxWidth,
               bool oneSize = true) {
        ++blocks_;
        for (const std::string& line : lines) {
            page_.texts.push_back(
                {x, y, kBodyFont, kLineStep, maxWidth, false, line, oneSize ? blocks_ : 0});
            y += kLineStep;
        }
    }

    // A heading with its lines below it.
    void block(double x, double y, std::string heading, const std::vector<std::string>& body,
               double maxWidth, bool oneSize = true) {
        text(x, y, kHeadingFont, std::move(heading), true, maxWidth);
        lines(x, y + 0.02, body, maxWidth, oneSize);
    }

private:
    ReportPage& page_;
    int blocks_ = 0;
};

} // namespace

std::vector<std::string> ReportPage::lines() const {
    std::vector<std::string> result;
    result.reserve(texts.size());
    for (const ReportText& text : texts) {
        result.push_back(text.text);
    }
    return result;
}

std::vector<std::string> projectLines(const model::DesignState& state) {
    return {
        formatTemplate("Name of the project : %s", state.project.str().c_str()),
        formatTemplate("Customer : %s", state.customer.str().c_str()),
        formatTemplate("Reference : %s", state.reference.str().c_str()),
        formatTemplate("Designed by : %s", state.designedBy.str().c_str()),
        formatTemplate("Information : %s", state.information.str().c_str()),
    };
}

std::vector<std::string> spaceLines(const model::DesignState& state,
                                    const model::NumberFormat& format) {
    return {
        format.localize(formatTemplate("height = %1.1f m", state.spaceHeight)),
        format.localize(formatTemplate("length = %1.1f m", state.spaceLength)),
        format.localize(formatTemplate("width = %1.1f m", state.spaceWidth)),
        format.localize(formatTemplate("floor = %1.1f m2", state.floorArea)),
        format.localize(formatTemplate("volume = %1.1f m3", state.spaceVolume)),
    };
}

std::vector<std::string> designCriteriaLines(const model::DesignState& state,
                                             const model::NumberFormat& format) {
    const auto line = [&](const char* templateText, double value) {
        return format.localize(formatTemplate(templateText, value));
    };
    return {
        line("Optimal operative temperature : %1.1f °C", state.to),
        line("Supply air temperature : %1.1f °C", model::celsiusFromKelvin(state.tz)),
        line("Temperature difference : %1.1f K", model::supplyTemperatureDifference(state)),
        "Permissible mean air velocity in",
        line("   occupied zone : %1.2f m/s", state.vH1),
        line("Required supply air flow rate : %1.1f l/s m2 floor", state.qFloor),
        line("Required supply air flow rate in space : %1.0f l/s", state.qSpace),
        line("Air change coefficient : %1.1f 1/h", state.n),
        line("Sound pressure level : %1.0f dB(A)", state.LpA),
        line("Sound increment : %1.0f dB", state.soundIncrement),
        line("Reverberation time : %1.1f s", state.reverberationTime),
        line("Occupied zone : %1.1f m", state.occupiedZoneHeight),
    };
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

Drawing cutToFrame(Drawing plan) {
    constexpr double kMargin = 30.0;
    if (!plan.items.empty()) {
        const Viewport& viewport = plan.viewport;
        plan.canvasWidth = std::min(plan.canvasWidth, viewport.left + viewport.width + kMargin);
        plan.canvasHeight = std::min(plan.canvasHeight, viewport.top + viewport.height + kMargin);
    }
    return plan;
}

std::string resultsHeading(const model::DesignState& state) {
    return model::supplyTemperatureDifference(state) > 0.0 ? "Calculation results for heating :"
                                                           : "Calculation results for cooling :";
}

std::vector<std::string> printedDefinitions(const std::string& definitionsText,
                                            std::initializer_list<std::string_view> distances,
                                            std::string_view airFlowLine) {
    std::vector<std::string> printed;
    for (const std::string& line : splitLines(definitionsText)) {
        if (line.empty() || line == "Placement :") {
            break;
        }
        printed.push_back(line);
        if (line.starts_with(airFlowLine)) {
            printed.insert(printed.end(), distances.begin(), distances.end());
        }
    }
    return printed;
}

ReportPage layoutReport(const model::DesignState& state, const model::NumberFormat& format,
                        ReportContent content) {
    ReportPage page;
    PageBuilder builder(page);

    builder.text(kLeftColumn, 0.02, kTitleFont, "Air distribution design", true);
    builder.text(kLeftColumn, 0.052, kIdentityFont, state.productIdLine.str());
    page.logo = {0.76, 0.02, kRightEdge, 0.0};

    builder.text(kLeftColumn, 0.07, kHeadingFont, "Project data :", true);
    double y = 0.09;
    for (const std::string& line : projectLines(state)) {
        page.texts.push_back(
            {kLeftColumn, y, kBodyFont, kLineStep, kRightEdge - kLeftColumn, false, line});
        y += kLineStep;
    }

    builder.text(kLeftColumn, 0.16, kHeadingFont, "Air diffusion :", true);
    page.chart = std::move(content.chart);
    page.chartArea = {kLeftColumn, 0.2, kSideColumn - 0.02, 0.46};

    // Beside the chart, which keeps its proportions and so leaves the right
    // of the page free on a portrait page.
    builder.block(kSideColumn, 0.2, "Space :", spaceLines(state, format), kRightEdge - kSideColumn);
    builder.block(kSideColumn, 0.3, "Placement :", content.placementLines,
                  kRightEdge - kSideColumn);

    builder.text(kLeftColumn, 0.47, kHeadingFont, std::move(content.placementHeading), true);
    page.placementPlan = std::move(content.placementPlan);
    page.placementArea = {kLeftColumn, 0.495, kDefinitionsColumn - 0.03, 0.715};

    builder.block(kDefinitionsColumn, 0.47, "Definitions :", content.definitions,
                  kRightEdge - kDefinitionsColumn);

    builder.block(kLeftColumn, 0.73, "Design criteria :", designCriteriaLines(state, format),
                  kMiddleColumn - kLeftColumn - 0.02);

    builder.block(kMiddleColumn, 0.73, std::move(content.resultsHeading), content.resultsLines,
                  kRightEdge - kMiddleColumn);

    builder.text(kLeftColumn, 0.9, kHeadingFont, std::move(content.terminalHeading), true);
    builder.lines(kLeftColumn, 0.92, content.terminalLines, kMiddleColumn - kLeftColumn - 0.02);
    return page;
}

} // namespace orx::results
