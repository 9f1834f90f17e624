// The answers a driver's commands wait for, by the command's number: no
// answer in time is an error of its own, not a test that waits for ever.
'use strict';

class Answers {
  constructor(deadlineMs) {
    this.deadlineMs = deadlineMs;
    this.pending = new Map();
  }

  // The answer to command `id`, named `name` in its errors.
  awaited(id, name) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${name}: no answer in ${this.deadlineMs} ms`));
      }, this.deadlineMs);
      this.pending.set(id, {
        resolve: (value) => { clearTimeout(timer); resolve(value); },
        reject: (error) => { clearTimeout(timer); reject(error); },
        name,
      });
    });
  }

  // The command's answer has come: `error` where it failed.
  answer(id, error, result) {
    const waiting = this.pending.get(id);
    this.pending.delete(id);
    if (!waiting) return;
    if (error) waiting.reject(new Error(`${waiting.name}: ${error}`));
    else waiting.resolve(result);
  }
}

module.exports = {Answers};
