'use strict';

// Polls until `probe` gives a value that is not false, or the deadline passes.
async function until(probe, what, deadlineMs = 15000) {
  const deadline = Date.now() + deadlineMs;
  let last;
  for (;;) {
    try {
      last = await probe();
      if (last !== false && last !== undefined && last !== null) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}; last: ${last}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

module.exports = {until};
