#pragma once

#include "app/main_window.h"
#include "platform/error_report.h"
#include "region/region_loader.h"
#include "tests/support/application_stand_in.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The main window's tests on either window system: a directory of region
// files, the error reports collected instead of shown, and the program's
// globals put back afterwards. Region 1 has its marker at (500, 930), which
// the click shows at (250, 680), where the button stood. The others sit in a
// row far to the right.
class TMainWindowFixture : public testing::Test {
protected:
    static std::string FixtureRegion(std::size_t number)
    {
        if (number == 1)
            return "First\r\nFirst\r\n500 930\r\n4\r\n0 0\r\n0 0\r\n0\r\n450 900\r\n550 900\r\n550 960\r\n450 960\r\n";
        return "N\r\nC\r\n" + std::to_string(2000 + 40 * number) + " 2000\r\n0\r\n";
    }

    void SetUp() override
    {
        for (std::size_t k = 1; k <= RegionCount; ++k) dir.Write(RegionFileName(k), FixtureRegion(k));
        SetErrorReporter([this](const TErrorReport& r) { reports.push_back(r); });
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        ReleaseRegions();
        OffsetX = OffsetY = 0;
        SetErrorReporter({});
    }

    // What the application object does before it shows the window: store,
    // construct in the map's directory, and (unless told not to) raise the
    // creation event, which loads the map.
    void CreateForm1(bool raiseCreate = true)
    {
        const TCurrentDirectory inFixture(dir.Path());
        Form1 = new TForm1();
        if (raiseCreate) TApplicationStandIn::RaiseCreate(*Form1);
    }

    TTempDir dir;
    std::vector<TErrorReport> reports;
};
