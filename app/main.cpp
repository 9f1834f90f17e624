/*
 * Creates the application and its form, then exits with Run's result.
 */
#include "app/main_window.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
}
