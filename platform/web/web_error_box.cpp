#include "backend.h"

#include "web_page.h"

// A modal dialog on the page. The browser cannot wait for it, so the page
// holds the form's window back until every report before it is closed.
void ShowErrorBox(const TErrorReport& report)
{
    WebPage::ShowErrorBox(report.Caption.c_str(), report.Text.c_str());
}
