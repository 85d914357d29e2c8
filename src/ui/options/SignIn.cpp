/*
 * Holds the screen block up while polling UIOnline until the process is done.
 */
#include "ui/options/SignIn.h"

#include "ui/popups/UIScreenBlock.h"
#include "ui/ports/UIOnline.h"

engine::Routine WaitForSignIn(bool bLogin) {
    UIScreenBlock::Show();
    UIOnline& online = UIOnline::Get();
    co_await engine::Until([&] { return online.IsSignInProcessDone(); });
    // A login that did not authenticate has no cloud wait and goes straight to Hide.
    if (bLogin && online.IsSocialAuthenticated()) {
        online.OnGoogleLoginComplete();
        co_await engine::Until([&] { return online.GetCloudDataComplete(); });
    }
    UIScreenBlock::Hide();
}
