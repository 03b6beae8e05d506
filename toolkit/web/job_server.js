// The page's worker program's JavaScript side: the page posts it jobs ({ id, job }) and gets each
// result back ({ id, result }), in the order given, once the program has started; a program that
// cannot start says why ({ failed }). No destructuring declarations here: Debian's Emscripten 3.1
// optimizer drops them from the built script.
(() => {
  const waiting = [];
  let started = false;
  const serve = () => {
    while (started && waiting.length) {
      const given = waiting.shift();
      postMessage({ id: given.id, result: Module.ccall('korvelle_work', 'string', ['string'], [given.job]) });
    }
  };
  self.onmessage = (event) => {
    waiting.push(event.data);
    serve();
  };
  Module.postRun = [() => {
    started = true;
    serve();
  }];
  Module.onAbort = (what) => postMessage({ failed: String(what) });
  // Emscripten 3.1 leaves a failed fetch of the WebAssembly unhandled, without an abort.
  self.addEventListener('unhandledrejection', (event) => postMessage({ failed: String(event.reason) }));
})();
